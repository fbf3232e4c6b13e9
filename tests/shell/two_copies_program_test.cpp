// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies of the real program running at once for one player, each
// adding an entry to the one stored hall of fame.

#include "real_program.h"

namespace lumbra {
namespace {

class TwoCopies : public RealProgram {
protected:
    void TearDown() override
    {
        if (second_.state() != QProcess::NotRunning) {
            second_.kill();
            second_.waitForFinished();
        }
        RealProgram::TearDown();
    }

    // Ends the game of the copy `pid` and enters `name` into its hall of fame.
    void enter_the_hall_of_fame(qint64 pid, const QStringList& name)
    {
        keys_in(QStringLiteral("Lumbra 2.51"), {"Right", "Right", "space", "Left", "Return"}, pid);
        keys_in(QStringLiteral("^ $"), {"Return"}, pid);
        keys_in(QStringLiteral("Please enter your full name"), QStringList{"ctrl+a"} + name + QStringList{"Return"},
                pid);
        keys_in(QStringLiteral("Regular Game Mode Highscores"), {"Escape"}, pid);
    }

    void quit(QProcess& copy)
    {
        keys_in(QStringLiteral("Lumbra 2.51"), {"ctrl+q"}, copy.processId());
        ASSERT_TRUE(copy.waitForFinished(20000)) << "a copy did not quit";
        EXPECT_EQ(copy.exitCode(), 0);
    }

    QProcess second_;
};

TEST_F(TwoCopies, NeitherCopyLosesTheOtherOnesEntry)
{
    // Each copy restores a game of 200 points on a board one move from its
    // end. A copy takes the saved game as it starts, so it is saved again
    // for the second one.
    prepare_saved_game(near_full_board(), 200);
    ASSERT_FALSE(start_program().isEmpty()) << program_.readAllStandardError().toStdString();
    prepare_saved_game(near_full_board(), 200);
    ASSERT_TRUE(launch_program(second_));
    ASSERT_FALSE(wait_for_window(QStringLiteral("Lumbra 2.51"), second_.processId()).isEmpty());

    // Each copy loaded the hall of fame before the other wrote to it.
    enter_the_hall_of_fame(program_.processId(), {"A", "n", "n"});
    enter_the_hall_of_fame(second_.processId(), {"B", "o", "b"});
    quit(program_);
    quit(second_);

    EXPECT_EQ(hall_of_fame_line(1), QStringLiteral("1.    200       Ann"));
    EXPECT_EQ(hall_of_fame_line(2), QStringLiteral("2.    200       Bob"));
    EXPECT_EQ(hall_of_fame_line(3), QStringLiteral("3.    150      Vex"));
}

}  // namespace
}  // namespace lumbra
