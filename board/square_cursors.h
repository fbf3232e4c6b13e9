// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>

#include <array>

namespace lumbra {

// The game's own mouse cursors, from the program's resources (never from a
// graphics library): 1 "pickhand", 2 "pickhand2", 3 "nohand"; 0 is the
// standard arrow.
class SquareCursors {
public:
    // The cursors `scale` times their designed size on a screen of the
    // given device pixel ratio.
    SquareCursors(qreal scale, qreal device_pixel_ratio);

    // The cursor of number 0..3.
    const QCursor& cursor(int number) const;

private:
    std::array<QCursor, 4> cursors_;
};

}  // namespace lumbra
