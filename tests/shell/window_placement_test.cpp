// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace lumbra {
namespace {

// Checks that placed_on_a_screen keeps a position lying on a screen and moves one off every screen
// to the centre of the primary screen's free area, and that centred_on splits the spare room or
// falls back to the area's top-left corner.
TEST(WindowPlacement, APositionOnAScreenIsKept)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint inside = screen.topLeft() + QPoint(10, 20);
    EXPECT_EQ(placed_on_a_screen(inside, {365, 460}), inside);
}

TEST(WindowPlacement, APositionOnNoScreenIsCentredOnThePrimaryScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint placed = placed_on_a_screen({-20000, 30000}, {300, 200});
    EXPECT_EQ(placed, centred_on(available, {300, 200}));
    EXPECT_TRUE(available.contains(placed));
}

TEST(WindowPlacement, CentredOnSplitsTheSpareRoom)
{
    // Spare room is (800-200)/2 = 300 across and (600-100)/2 = 250 down, giving 100+300 and
    // 50+250.
    EXPECT_EQ(centred_on({100, 50, 800, 600}, {200, 100}), QPoint(400, 300));
}

TEST(WindowPlacement, AScreenTooSmallKeepsTheTitleBarOnIt)
{
    // The window is larger than the area, so the corner (100, 50) is kept instead of a negative
    // offset.
    EXPECT_EQ(centred_on({100, 50, 300, 200}, {361, 460}), QPoint(100, 50));
}

}  // namespace
}  // namespace lumbra
