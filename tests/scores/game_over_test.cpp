// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_over.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace lumbra {
namespace {

// The built-in logo, shown with a library that has none, keeps its words off
// both edges: a few columns at each side hold nothing but the plate's colour.
TEST(GameOverLogo, BuiltInWordsStayClearOfBothEdges)
{
    QWidget main_window;
    const Tgame_over dialog(&main_window);
    const QImage logo = dialog.go_logo().pixmap().toImage();
    ASSERT_EQ(logo.width(), 265);
    constexpr int margin = 4;
    for (int y = 0; y < logo.height(); ++y) {
        const QRgb plate = logo.pixel(0, y);
        for (int x = 0; x < margin; ++x) {
            ASSERT_EQ(logo.pixel(x, y), plate) << "left edge, x " << x << ", y " << y;
            ASSERT_EQ(logo.pixel(logo.width() - 1 - x, y), plate) << "right edge, x " << x << ", y " << y;
        }
    }
}

// A screen reader hears the dialog as a title and a text with the final
// score and whether it earns a place in the hall of fame; a sighted player
// sees the same blank caption and the same picture as before.
TEST(GameOverDialog, SaysTheGameIsOverWithTheScoreAndLooksTheSame)
{
    QWidget main_window;
    Tgame_over dialog(&main_window);
    dialog.resize(dialog.size());
    const QImage before = dialog.grab().toImage();

    dialog.tell_final_score(203, true);
    EXPECT_EQ(dialog.accessibleName(), QStringLiteral("Game over"));
    EXPECT_EQ(dialog.accessibleDescription(),
              QStringLiteral("The game is over. Your final score: 203 points. It earns a place in the hall of fame."));
    dialog.tell_final_score(12, false);
    EXPECT_EQ(dialog.accessibleDescription(),
              QStringLiteral("The game is over. Your final score: 12 points. It does not reach the hall of fame."));

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" "));
    EXPECT_EQ(dialog.grab().toImage(), before);
}

}  // namespace
}  // namespace lumbra
