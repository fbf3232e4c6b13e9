// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a dialog opens: beside the main window as its layout says, but never
// partly off the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace lumbra {

// The top-left corner nearest to `wanted` at which a window of `size`
// (frame included) lies wholly inside `available`; a window larger than
// `available` keeps its top-left corner (and so its title bar) on it.
QPoint kept_inside(QPoint wanted, QSize size, const QRect& available);

// Moves `dialog` to `offset` from the main window's top-left corner, or just
// inside the available area of the main window's screen where that place
// would cut it.
void place_beside(QWidget& dialog, const QWidget& main_window, QPoint offset);

// Moves `dialog` to `top_left`, or just inside the available area of its
// parent's screen where that place would cut it.
void place_at(QWidget& dialog, QPoint top_left);

}  // namespace lumbra
