// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ball_colours.h"

namespace lumbra::art {

// The table is built once, on the first call, and shared after that. Its order is the stone-code
// order, so index n - 1 holds stone code n.
const std::array<BallColour, ball_colour_count>& ball_colours()
{
    static const std::array<BallColour, ball_colour_count> colours{{
        {"red", QColor(0xdb, 0x05, 0x00)},
        {"green", QColor(0x0f, 0xa1, 0x6f)},
        {"blue", QColor(0x00, 0x04, 0x94)},
        {"yellow", QColor(0xfe, 0xe8, 0x28)},
        {"lblue", QColor(0x99, 0xcf, 0xe8)},
        {"black", QColor(0x2c, 0x2c, 0x2e)},
        {"purple", QColor(0xc8, 0x5d, 0xff)},
    }};
    return colours;
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    // This is a plain linear blend in floating point: t = 0 gives a and t = 1 gives b. For
    // example, t = 0.55 takes a channel of 0.2 to 0.2 + 0.8 * 0.55 = 0.64. t is not clamped.
    auto channel = [t](qreal x, qreal y) { return x + (y - x) * t; };
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()), channel(a.alphaF(), b.alphaF()));
}

}  // namespace lumbra::art
