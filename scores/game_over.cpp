// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_over.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "dialog_font.h"
#include "dialog_placement.h"
#include "game_over_layout.h"
#include "program_text.h"
#include "spoken_texts.h"

namespace lumbra {
namespace layout = game_over_layout;

namespace {

// The logo shown when the graphics library has none of its own: the words
// in raised letters on a dusk-coloured plate, drawn for the screen's ratio.
QPixmap built_in_logo(qreal device_pixel_ratio)
{
    const QSize size = layout::logo.size();
    // The pixmap gets device pixels and is tagged with the ratio, so all painting below works in
    // the logical size of layout::logo; at a ratio of 2 it holds twice as many pixels each way.
    QPixmap logo(size * device_pixel_ratio);
    logo.setDevicePixelRatio(device_pixel_ratio);

    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(0x1B, 0x1F, 0x4A));
    sky.setColorAt(1.0, QColor(0x6A, 0x2C, 0x5E));
    painter.fillRect(QRect(QPoint(0, 0), size), sky);

    // The largest letters whose words, shadow included, keep clear of both
    // edges in whatever face the system offers.
    const QString text = QStringLiteral("GAME OVER");
    constexpr int side_margin = 10;
    QFont font = dialog_font::designed(dialog_font::ms_sans_serif, 44);
    font.setBold(true);
    QPainterPath words;
    // Tries 44 down to 9 pixels; when even 9 pixels is too wide, the loop ends without a break and
    // the 9-pixel path is used anyway.
    for (int pixels = 44; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        words = QPainterPath();
        words.addText(0, 0, font, text);
        // The margin on each side is wider than the 2-pixel shadow offset, so a fitting path keeps
        // the shadow inside the plate too.
        if (words.boundingRect().width() <= size.width() - 2 * side_margin)
            break;
    }
    const QRectF bounds = words.boundingRect();
    // addText puts the baseline at y 0, so the path's top is negative; subtracting bounds.left()
    // and bounds.top() centres the drawn letters themselves rather than the text origin.
    words.translate((size.width() - bounds.width()) / 2.0 - bounds.left(),
                    (size.height() - bounds.height()) / 2.0 - bounds.top());

    // The shadow is the same path filled translucent black 2 pixels down and right; the
    // translation is undone before the gold fill, so the letters cover the shadow except at that
    // offset.
    painter.translate(2, 2);
    painter.fillPath(words, QColor(0, 0, 0, 140));
    painter.translate(-2, -2);
    // The gold runs from 20 pixels below the top to 20 above the bottom; letters beyond that range
    // take the end colours.
    QLinearGradient gold(0, 20, 0, size.height() - 20);
    gold.setColorAt(0.0, QColor(0xFF, 0xE8, 0x8A));
    gold.setColorAt(1.0, QColor(0xE0, 0x8A, 0x1E));
    painter.fillPath(words, gold);
    // The brown outline is drawn last, over the gold fill.
    painter.setPen(QPen(QColor(0x5A, 0x2A, 0x00), 1.2));
    painter.drawPath(words);
    return logo;
}

}  // namespace

Tgame_over::Tgame_over(QWidget* parent)
    : QDialog(parent),
      go_logo_(new QLabel(this)),
      OKBtn_(new QPushButton(player_text(layout::context, layout::ok_text), this))
{
    setWindowTitle(QString::fromLatin1(layout::caption));
    setFont(dialog_font::dialogs());
    // Only a title and a close button are asked for; the close button ends the dialog through
    // QDialog's reject, with result 0.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(layout::client_size);

    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(layout::bevel);

    go_logo_->setGeometry(layout::logo);
    go_logo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The built-in logo is drawn once, for the ratio the dialog has at construction; set_logo may
    // replace it later.
    go_logo_->setPixmap(built_in_logo(devicePixelRatioF()));

    OKBtn_->setObjectName(QStringLiteral("OKBtn"));
    OKBtn_->setGeometry(layout::ok_button);
    OKBtn_->setDefault(true);
    // OK ends an exec() through hideGO with result 1.
    connect(OKBtn_, &QPushButton::clicked, this, &Tgame_over::hideGO);
}

bool Tgame_over::set_logo(const QPixmap& logo)
{
    // The current picture, the built-in logo or an earlier one, stays.
    if (logo.isNull()) {
        return false;
    }
    go_logo_->setPixmap(logo);
    return true;
}

void Tgame_over::tell_final_score(int score, bool enters)
{
    namespace spoken = spoken_texts;
    setAccessibleName(player_text(spoken::context, spoken::game_over_title));
    // arg puts the hall-of-fame phrase chosen by `enters` into the lowest-numbered placeholder
    // left in the game-over text.
    setAccessibleDescription(
        player_text(spoken::context, spoken::game_over_text, score)
            .arg(player_text(spoken::context, enters ? spoken::earns_hall_of_fame : spoken::misses_hall_of_fame)));
}

void Tgame_over::reposition(const QPoint& top_left)
{
    place_at(*this, top_left);
}

void Tgame_over::hideGO()
{
    hide();
    // done(1) makes 1 the value a running exec() returns.
    done(1);
}

}  // namespace lumbra
