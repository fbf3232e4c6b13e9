// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tautosave_notify1.h"

#include "autosave_notify_layout.h"
#include "dialog_font.h"
#include "dialog_frame.h"
#include "form_controls.h"
#include "placed_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace lumbra {
namespace {

namespace layout = autosave_notify_layout;

}  // namespace

Tautosave_notify1::Tautosave_notify1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("autosave_notify1"));
    setWindowTitle(player_text(layout::context, layout::caption));
    // The labels and the check box take this font from the dialog.
    setFont(dialog_font::dialogs());

    Label1 = placed_label(this, "Label1", layout::label1_pos, player_text(layout::context, layout::label1_text));
    Label2 = placed_label(this, "Label2", layout::label2_pos, player_text(layout::context, layout::label2_text));
    // The box starts unticked, so notice_switched() is sent only once the player clicks it.
    CheckBox1 = placed_control<QCheckBox>(this, "CheckBox1", layout::check_box_rect);
    CheckBox1->setText(player_text(layout::context, layout::check_box_text));
    Button1 = placed_button(this, "Button1", layout::ok_rect, player_text(layout::context, layout::ok_text));
    Button1->setDefault(true);
    // Opens on "OK", which looks the default, rather than on a check box
    // whose focus shows only once Tab has moved it.
    Button1->setFocus();

    // The tick means "don't tell me again", so the signal carries its opposite: ticking sends
    // false, unticking sends true. clicked() is not sent when code calls setChecked(), so only the
    // player's clicks are reported.
    connect(CheckBox1, &QCheckBox::clicked, this,
            [this](bool dont_tell_again) { emit notice_switched(!dont_tell_again); });
    // exec() then returns 1.
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });

    fix_dialog_size(*this, layout::client_size);
    // A fixed place on the screen, not one taken from the parent; it comes after the size has been
    // fixed.
    move(layout::screen_pos);
}

}  // namespace lumbra
