// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// A game played to its end and into the hall of fame with the keyboard
// alone, on the real program under a private X server.

#include "real_program.h"

namespace lumbra {
namespace {

class KeyboardOnly : public RealProgram {};

TEST_F(KeyboardOnly, PlaysToGameOverAndIntoTheHallOfFame)
{
    // Silent, autosaved, with 200 points on the near-full board.
    prepare_saved_game(near_full_board(), 200);
    ASSERT_FALSE(start_program().isEmpty()) << program_.readAllStandardError().toStdString();

    // The ball right of the empty middle square goes there: the board is
    // then full but for one square and the game ends.
    keys_in(QStringLiteral("Lumbra 2.51"), {"Right", "Right", "space", "Left", "Return"});
    // The game-over dialog has a blank caption.
    keys_in(QStringLiteral("^ $"), {"Return"});
    keys_in(QStringLiteral("Please enter your full name"), {"ctrl+a", "K", "a", "y", "Return"});
    keys_in(QStringLiteral("Regular Game Mode Highscores"), {"Escape"});
    keys_in(QStringLiteral("Lumbra 2.51"), {"ctrl+q"});

    ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not quit";
    EXPECT_EQ(program_.exitCode(), 0);
    const QString first = hall_of_fame_line(1);
    EXPECT_TRUE(first.startsWith(QStringLiteral("1.    200"))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QStringLiteral("Kay"))) << first.toStdString();
}

}  // namespace
}  // namespace lumbra
