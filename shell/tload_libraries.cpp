// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tload_libraries.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "dialog_font.h"
#include "dialog_frame.h"
#include "load_libraries_layout.h"
#include "lumbra_config.h"
#include "placed_controls.h"
#include "window_placement.h"

namespace lumbra {
namespace layout = load_libraries_layout;

namespace {
// The codes handed to done() and so returned from exec(): 1 when the player may go on, 2 for every
// other way out.
constexpr int result_ok = 1;
constexpr int result_cancel = 2;
}  // namespace

Tload_libraries::Tload_libraries(QWidget* parent, std::function<int()> color_depth)
    : QDialog(parent), color_depth_(std::move(color_depth))
{
    setObjectName(QStringLiteral("load_libraries"));
    setWindowTitle(player_text(layout::context, layout::caption));
    setFont(dialog_font::dialogs());
    add_text_lines(*this, layout::first_line_pos, layout::line_step,
                   player_text(layout::context, layout::text_lines));

    go_on_ = placed_button(this, "go_on", layout::go_on_rect, player_text(layout::context, layout::go_on_text));
    auto* website =
        placed_button(this, "website", layout::website_rect, player_text(layout::context, layout::website_text));
    cancel_ = placed_button(this, "cancel", layout::cancel_rect, player_text(layout::context, layout::cancel_text));
    // Tab walks the buttons as they are counted, from the right.
    setTabOrder(go_on_, website);
    setTabOrder(website, cancel_);

    // As the default button, go on is what Enter presses.
    go_on_->setDefault(true);
    connect(go_on_, &QPushButton::clicked, this, &Tload_libraries::go_onClick);
    connect(website, &QPushButton::clicked, this, &Tload_libraries::websiteClick);
    // Cancel closes with 2 at once; only go on looks at the colour depth.
    connect(cancel_, &QPushButton::clicked, this, [this] { done(result_cancel); });

    fix_dialog_size(*this, layout::client_size);
}

void Tload_libraries::showEvent(QShowEvent* event)
{
    // Centring on each show, before the base handler, puts the dialog in the middle of its
    // screen's available area wherever the parent stands, using the frame size the window system
    // has reported so far.
    place_centred(*this);
    QDialog::showEvent(event);
}

void Tload_libraries::go_onClick()
{
    // The depth is asked at the click rather than at construction, so the screen as it is then
    // decides. Above 8 bits per pixel means more than 256 colours: 16 or 32 closes with 1, while 8
    // shows the error and closes with 2.
    if (color_depth_() > 8) {
        done(result_ok);
        return;
    }
    QMessageBox::critical(this, player_text(layout::context, layout::depth_too_low_caption),
                          player_text(layout::context, layout::depth_too_low_text));
    // Even after the error the dialog closes, with the cancel code, so the caller never goes on at
    // this depth.
    done(result_cancel);
}

void Tload_libraries::websiteClick()
{
    // Opens the page in the desktop's default handler and leaves the dialog open.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(config::libraries_page)));
}

}  // namespace lumbra
