// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabout_box.h"

#include "assertion.h"

#include "about_box_layout.h"
#include "dialog_font.h"
#include "dialog_frame.h"
#include "dialog_placement.h"
#include "form_controls.h"
#include "placed_controls.h"
#include "product_lines.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>


namespace lumbra {
namespace {

namespace layout = about_box_layout;

}  // namespace

Tabout_box::Tabout_box(QWidget* main_window, QString version_text,
                       std::function<QPixmap()> title_picture)
    : QDialog(main_window),
      main_window_(main_window),
      version_text_(std::move(version_text)),
      title_picture_(std::move(title_picture))
{
    // Every showing places the dialog beside this window through main_window_, so it must exist.
    LUMBRA_ASSERT(main_window != nullptr);
    setObjectName(QStringLiteral("about_box"));
    setWindowTitle(player_text(layout::context, layout::caption));
    // The labels take this font from the dialog; the OK button alone gets a size of its own below.
    setFont(dialog_font::designed(dialog_font::ms_sans_serif, layout::label_font_pixels));

    Panel1 = placed_control<QFrame>(this, "Panel1", layout::panel_rect);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Image1 is a child of Panel1, so its rectangle is measured from the panel's corner.
    Image1 = placed_control<QLabel>(Panel1, "Image1", layout::image_rect);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The lines are filled in at each showing; made with them already, so
    // the dialog is sized for them.
    Label2 = placed_label(this, "Label2", layout::product_pos, product_line(version_text_));
    Label3 = placed_label(this, "Label3", layout::contact_pos, contact_line());
    Label4 = placed_label(this, "Label4", layout::web_site_pos, web_site_line());

    BitBtn1 = placed_button(this, "BitBtn1", layout::ok_rect, player_text(layout::context, layout::ok_text));
    BitBtn1->setFont(dialog_font::designed(dialog_font::ms_sans_serif, layout::ok_font_pixels));
    BitBtn1->setDefault(true);
    // exec() then returns 1.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });

    fix_dialog_size(*this, layout::client_size);
}

void Tabout_box::showEvent(QShowEvent* event)
{
    // FormShow runs before the base class shows the dialog, so the picture, the place and the
    // lines are already set when it appears.
    FormShow();
    QDialog::showEvent(event);
}

bool Tabout_box::load_picture()
{
    const QPixmap title = title_picture_();
    // On a null picture neither picture_ nor Image1 is touched, so the last picture that loaded
    // stays shown.
    if (title.isNull()) {
        return false;
    }
    picture_ = title;
    Image1->setPixmap(picture_);
    return true;
}

void Tabout_box::FormShow()
{
    // The result is not needed here: a failed load leaves the earlier picture in place.
    load_picture();
    place_beside(*this, *main_window_, layout::offset_from_main_window);
    // Set again at each showing, so the lines show what these functions return at that moment, not
    // what they returned when the dialog was built.
    Label4->setText(web_site_line());
    Label3->setText(contact_line());
    Label2->setText(product_line(version_text_));
}

}  // namespace lumbra
