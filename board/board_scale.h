// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumbra {

// The design's layout grown to a whole number of pixels per square: every
// square of the board and of the preview has the same size, and the design's
// own size (40 pixels a square) is the identity.
class BoardScale {
public:
    // Pixels per square at the design's size.
    static constexpr int design_cell = 40;

    constexpr BoardScale() = default;
    // Clamped to the design's size at least.
    explicit BoardScale(int cell);

    // The largest scale whose whole client area fits into `area`; the
    // design's size when even that does not fit.
    static BoardScale fitting(QSize area);

    int cell() const { return cell_; }
    // Screen pixels per design pixel.
    qreal factor() const { return static_cast<qreal>(cell_) / design_cell; }
    bool is_design() const { return cell_ == design_cell; }

    // A design length, a point, a size and a rectangle at this scale. A
    // rectangle's edges are scaled, not its size, so neighbours stay flush.
    int length(int design) const;
    QPoint point(QPoint design) const { return {length(design.x()), length(design.y())}; }
    QSize size(QSize design) const { return {length(design.width()), length(design.height())}; }
    QRect rect(const QRect& design) const;

    friend bool operator==(BoardScale a, BoardScale b) { return a.cell_ == b.cell_; }

private:
    int cell_ = design_cell;
};

}  // namespace lumbra
