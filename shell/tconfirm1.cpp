// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tconfirm1.h"

#include "assertion.h"

#include "confirm_layout.h"
#include "dialog_font.h"
#include "dialog_frame.h"
#include "dialog_placement.h"
#include "placed_controls.h"

#include <QLabel>
#include <QPushButton>


namespace lumbra {
namespace {

namespace layout = confirm_layout;

}  // namespace

TConfirm1::TConfirm1(QWidget* main_window) : QDialog(main_window), main_window_(main_window)
{
    LUMBRA_ASSERT(main_window != nullptr);
    setObjectName(QStringLiteral("Confirm1"));
    setWindowTitle(player_text(layout::context, layout::caption));
    setFont(dialog_font::dialogs());

    Label1 = placed_label(this, "Label1", layout::label1_pos, player_text(layout::context, layout::label1_text));
    Label2 = placed_label(this, "Label2", layout::label2_pos, player_text(layout::context, layout::label2_text));
    const QFont button_font =
        dialog_font::designed(dialog_font::ms_sans_serif, layout::button_font_pixels);
    Button1 = placed_button(this, "Button1", layout::yes_rect, player_text(layout::context, layout::yes_text));
    Button1->setFont(button_font);
    Button2 = placed_button(this, "Button2", layout::no_rect, player_text(layout::context, layout::no_text));
    Button2->setFont(button_font);

    connect(Button1, &QPushButton::clicked, this, &TConfirm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TConfirm1::Button2Click);
    fix_dialog_size(*this, layout::client_size);
}

void TConfirm1::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TConfirm1::reject()
{
    // Backing out (the close box, Escape) ends no game: it is the "No".
    done(layout::no_result);
}

void TConfirm1::FormShow()
{
    place_beside(*this, *main_window_, layout::offset_from_main_window);
    // Every showing opens on "Yes", as the first did, whichever button the
    // last showing left the focus on.
    Button1->setFocus();
}

void TConfirm1::Button1Click()
{
    done(layout::yes_result);
}

void TConfirm1::Button2Click()
{
    done(layout::no_result);
}

}  // namespace lumbra
