// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_cursor.h"

#include <QPainter>

#include "main_window_layout.h"

namespace lumbra {
namespace layout = main_window_layout;

namespace {

// Black outside and inside, white between: whichever the ball's colour, one
// of the two contrasts with it, and the frame never passes for a ball.
constexpr int line_width = 2;

}  // namespace

KeyboardCursor::KeyboardCursor(QWidget* board)
    : QWidget(board), square_(layout::board_squares / 2)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    place();
}

void KeyboardCursor::step(int columns, int rows)
{
    // A frame the player cannot see yet first shows where it stands; only
    // then do the keys move it.
    if (isHidden()) {
        appear();
        return;
    }
    const int column = square_ % layout::columns + columns;
    const int row = square_ / layout::columns + rows;
    if (column >= 0 && column < layout::columns && row >= 0 && row < layout::rows) {
        square_ = row * layout::columns + column;
        place();
    }
    appear();
}

void KeyboardCursor::appear()
{
    show();
    raise();
}

void KeyboardCursor::set_scale(BoardScale scale, QPoint origin)
{
    scale_ = scale;
    origin_ = origin;
    place();
}

void KeyboardCursor::place()
{
    setGeometry(scale_.rect(layout::board_square(square_)).translated(origin_));
}

void KeyboardCursor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect edge = rect();
    const int width = scale_.length(line_width);
    for (const QColor& colour : {QColor(Qt::black), QColor(Qt::white), QColor(Qt::black)}) {
        for (int i = 0; i < width; ++i) {
            painter.setPen(colour);
            painter.drawRect(edge.adjusted(0, 0, -1, -1));
            edge.adjust(1, 1, -1, -1);
        }
    }
}

}  // namespace lumbra
