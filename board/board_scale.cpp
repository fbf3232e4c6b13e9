// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_scale.h"

#include <algorithm>

#include "main_window_layout.h"

namespace lumbra {

BoardScale::BoardScale(int cell) : cell_(std::max(cell, design_cell)) {}

BoardScale BoardScale::fitting(QSize area)
{
    const QSize design = main_window_layout::client_size;
    // The largest cell whose scaled client area still fits: rounding lets
    // one more than the plain ratio fit at times.
    int cell = std::min(area.width() * design_cell / design.width(), area.height() * design_cell / design.height()) + 1;
    while (cell > design_cell && !QRect(QPoint(), area).contains(QRect(QPoint(), BoardScale(cell).size(design)))) {
        --cell;
    }
    return BoardScale(cell);
}

int BoardScale::length(int design) const
{
    // Rounded to the nearest pixel, in whole numbers so that the design's
    // size is exact.
    return (design * cell_ + design_cell / 2) / design_cell;
}

QRect BoardScale::rect(const QRect& design) const
{
    const QPoint top_left = point(design.topLeft());
    const QPoint bottom_right = point(design.topLeft() + QPoint(design.width(), design.height()));
    return {top_left, QSize(bottom_right.x() - top_left.x(), bottom_right.y() - top_left.y())};
}

}  // namespace lumbra
