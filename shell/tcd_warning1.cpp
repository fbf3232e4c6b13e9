// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tcd_warning1.h"

#include <QCheckBox>
#include <QPushButton>

#include "cd_warning_layout.h"
#include "dialog_font.h"
#include "dialog_frame.h"
#include "form_controls.h"
#include "placed_controls.h"
#include "window_placement.h"

namespace lumbra {
namespace layout = cd_warning_layout;

Tcd_warning1::Tcd_warning1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cd_warning1"));
    setWindowTitle(player_text(layout::context, layout::caption));
    setFont(dialog_font::dialogs());
    add_text_lines(*this, layout::first_line_pos, layout::line_step,
                   player_text(layout::context, layout::text_lines));

    never_again_ = placed_control<QCheckBox>(this, "CheckBox1", layout::never_again_rect);
    never_again_->setText(player_text(layout::context, layout::never_again_text));
    auto* ok = placed_button(this, "OKBtn", layout::ok_rect, player_text(layout::context, layout::ok_text));
    ok->setDefault(true);
    // Opens on "OK", which looks the default, rather than on a check box
    // whose focus shows only once Tab has moved it.
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    fix_dialog_size(*this, layout::client_size);
}

bool Tcd_warning1::never_warn_again() const
{
    return never_again_->isChecked();
}

void Tcd_warning1::showEvent(QShowEvent* event)
{
    // Shown before the main window has its place.
    place_centred(*this);
    QDialog::showEvent(event);
}

}  // namespace lumbra
