// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a private X server, at the moments where a game's end,
// the game mode and the program's own end meet: a row that scored while the
// program ends, a mode change that the board declines, a signal between two
// start-up dialogs, and the player backing out of the mode change.

#include <QThread>

#include <csignal>
#include <ostream>
#include <string>

#include "real_program.h"

namespace lumbra {
namespace {

const QString main_window = QStringLiteral("Lumbra 2.51");

// A board of four red balls in the middle row's left half and a fifth right
// of the empty middle square, nothing else. Moving the fifth into the middle
// completes a row of five: 3 points.
QString four_and_one_red()
{
    QString colours(81, QLatin1Char('0'));
    for (const int n : {36, 37, 38, 39, 41}) {
        colours[n] = QLatin1Char('1');
    }
    return colours;
}

// The keys that move the red ball beside the middle square into it.
const QStringList red_into_the_middle{"Right", "Right", "space", "Left", "Return"};

void expect_clean_end(QProcess& program)
{
    ASSERT_TRUE(program.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

// The program ends while a scored row is on its way out, or while the
// game-over dialog of a New Game pressed then is open. What it keeps is the
// board after the row has gone, with the row's points, never the row again.
struct EndDuringVanishing {
    const char* name;
    QStringList keys_after_the_move;
    const char* dialog;  // waited for before the signal, or null
};

void PrintTo(const EndDuringVanishing& end, std::ostream* out) { *out << end.name; }

class EndWhileARowVanishes : public RealProgram, public testing::WithParamInterface<EndDuringVanishing> {};

TEST_P(EndWhileARowVanishes, KeepsTheBoardWithoutTheRowThatScored)
{
    const EndDuringVanishing& end = GetParam();
    // The ball arrives after one step (85 ms a step) and the row then
    // vanishes for most of a second at the Normal speed. A busy machine may
    // be slower to arrive: then the program ends before the row scored, and
    // the test tries again, waiting longer.
    for (const int wait_ms : {250, 450, 650}) {
        prepare_saved_game(four_and_one_red(), 0);
        ASSERT_FALSE(start_program().isEmpty());
        keys_in(main_window, red_into_the_middle);
        QThread::msleep(static_cast<unsigned long>(wait_ms));
        if (!end.keys_after_the_move.isEmpty()) {
            keys_in(main_window, end.keys_after_the_move);
        }
        if (end.dialog != nullptr) {
            ASSERT_FALSE(wait_for_window(QString::fromLatin1(end.dialog)).isEmpty());
        }
        ::kill(static_cast<pid_t>(program_.processId()), SIGTERM);
        expect_clean_end(program_);
        if (stored_settings().line(SettingsStore::saved_score) == QStringLiteral("3")) {
            break;
        }
    }

    const SettingsStore stored = stored_settings();
    ASSERT_EQ(stored.line(SettingsStore::saved_score), QStringLiteral("3"))
        << "the move had not scored when the program ended";
    EXPECT_EQ(stored.line(SettingsStore::saved_colours).toStdString(), std::string(81, '0'));
    EXPECT_EQ(stored.line(SettingsStore::saved_kinds).toStdString(), std::string(81, '0'));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EndWhileARowVanishes,
    testing::Values(EndDuringVanishing{"Signal", {}, nullptr},
                    EndDuringVanishing{"NewGameThenSignal", {"ctrl+n"}, "^ $"}),
    [](const testing::TestParamInfo<EndDuringVanishing>& info) { return std::string(info.param.name); });

// The player asks for the mode change and answers the question.
class ModeChange : public RealProgram {
protected:
    // Starts the program on the prepared game, answers the question with
    // `key`, checks that the game goes on (no game-over dialog, no question
    // left) and quits.
    void answer_the_mode_question(const char* key)
    {
        ASSERT_FALSE(start_program().isEmpty());
        keys_in(main_window, {"alt+s", "d"});
        keys_in(QStringLiteral("Are you sure?"), {QString::fromLatin1(key)});
        QThread::msleep(300);
        ASSERT_EQ(program_.state(), QProcess::Running);
        EXPECT_TRUE(xdotool({"search", "--onlyvisible", "--name", "^ $"}).isEmpty()) << "the game ended";
        EXPECT_TRUE(xdotool({"search", "--onlyvisible", "--name", "Are you sure?"}).isEmpty());
        quit_through_menu(wait_for_window(main_window));
    }
};

// A restored board that holds a row through square 0 keeps its game going
// when the mode changes: the row scores, and the game stays in its mode.
TEST_F(ModeChange, ThatTheBoardDeclinesKeepsTheMode)
{
    QString colours(81, QLatin1Char('0'));
    for (const int n : {0, 1, 2, 3, 4}) {
        colours[n] = QLatin1Char('2');
    }
    colours[80] = QLatin1Char('3');
    prepare_saved_game(colours, 20);
    answer_the_mode_question("Return");

    const SettingsStore stored = stored_settings();
    EXPECT_EQ(stored.line(SettingsStore::regular_mode), QStringLiteral("1"));
    // The row scored (3 points) and went; the game goes on and is saved.
    EXPECT_EQ(stored.line(SettingsStore::saved_score), QStringLiteral("23"));
    EXPECT_EQ(stored.line(SettingsStore::saved_colours).count(QLatin1Char('0')), 80);
}

// Escape backs out of the mode change: nothing changes.
TEST_F(ModeChange, EscapeBacksOut)
{
    QString colours(81, QLatin1Char('0'));
    colours[10] = QLatin1Char('4');
    colours[70] = QLatin1Char('5');
    prepare_saved_game(colours, 120);
    answer_the_mode_question("Escape");

    const SettingsStore stored = stored_settings();
    EXPECT_EQ(stored.line(SettingsStore::regular_mode), QStringLiteral("1"));
    EXPECT_EQ(stored.line(SettingsStore::saved_colours).toStdString(), colours.toStdString());
    EXPECT_EQ(stored.line(SettingsStore::saved_score), QStringLiteral("120"));
}

// On a screen of 256 colours the start shows the colour-depth warning, and a
// restored game its notice after it. A signal at the first dialog ends the
// start: the second never waits for the player, and the game is kept.
class FewColours : public RealProgram {
protected:
    void SetUp() override
    {
        screen_ = QStringLiteral("1024x768x8");
        RealProgram::SetUp();
    }
};

TEST_F(FewColours, ASignalAtTheColourWarningEndsTheStartAndKeepsTheRestoredGame)
{
    const QString colours = four_and_one_red();
    prepare_saved_game(colours, 40, true);
    ASSERT_TRUE(launch_program());
    ASSERT_FALSE(wait_for_window(QStringLiteral("Warning! Please read closely!")).isEmpty());
    ::kill(static_cast<pid_t>(program_.processId()), SIGTERM);
    expect_clean_end(program_);
    const SettingsStore stored = stored_settings();
    EXPECT_EQ(stored.line(SettingsStore::saved_colours).toStdString(), colours.toStdString());
    EXPECT_EQ(stored.line(SettingsStore::saved_score), QStringLiteral("40"));
}

// A restored game stays stored until it runs: killed outright while its
// notice shows, the program loses nothing.
TEST_F(RealProgram, ARestoredGameStaysStoredWhileItsNoticeShows)
{
    const QString colours = four_and_one_red();
    prepare_saved_game(colours, 40, true);
    ASSERT_TRUE(launch_program());
    ASSERT_FALSE(wait_for_window(QStringLiteral("The game goes on...")).isEmpty());
    ::kill(static_cast<pid_t>(program_.processId()), SIGKILL);
    ASSERT_TRUE(program_.waitForFinished(20000));
    const SettingsStore stored = stored_settings();
    EXPECT_EQ(stored.line(SettingsStore::saved_colours).toStdString(), colours.toStdString());
    EXPECT_EQ(stored.line(SettingsStore::saved_score), QStringLiteral("40"));
}

}  // namespace
}  // namespace lumbra
