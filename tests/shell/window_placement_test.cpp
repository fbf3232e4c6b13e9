// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace lumbra {
namespace {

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
    EXPECT_EQ(centred_on({100, 50, 800, 600}, {200, 100}), QPoint(400, 300));
}

TEST(WindowPlacement, AScreenTooSmallKeepsTheTitleBarOnIt)
{
    EXPECT_EQ(centred_on({100, 50, 300, 200}, {361, 460}), QPoint(100, 50));
}

// A window grown past the screen's edge comes back onto it, moved as little
// as needed; one larger than the screen keeps its title bar on it.
TEST(WindowPlacement, AGrownWindowIsKeptOnTheScreen)
{
    const QRect screen(100, 50, 800, 600);
    EXPECT_EQ(kept_on(screen, {200, 100, 300, 200}), QPoint(200, 100));
    EXPECT_EQ(kept_on(screen, {700, 500, 300, 200}), QPoint(600, 450));
    EXPECT_EQ(kept_on(screen, {0, 0, 300, 200}), QPoint(100, 50));
    EXPECT_EQ(kept_on(screen, {300, 300, 1000, 900}), QPoint(100, 50));
}

}  // namespace
}  // namespace lumbra
