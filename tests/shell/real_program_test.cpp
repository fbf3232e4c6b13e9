// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real program on a private X server and drives it with xdotool
// as a player would: plays a few clicks and quits through the menu, or is
// stopped by a signal as a desktop session stops its programs at logout.

#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <ostream>
#include <string>

#include "real_program.h"

namespace lumbra {
namespace {

TEST_F(RealProgram, PlaysAndQuitsThroughTheMenu)
{
    const QString window = start_program();
    ASSERT_FALSE(window.isEmpty()) << "no window; program said: "
                                   << program_.readAllStandardError().toStdString();

    // A few clicks across the board: picking balls, sending them, missing.
    for (const char* square : {"20 120", "180 250", "100 300", "300 100", "60 400"}) {
        const QStringList xy = QString::fromLatin1(square).split(QLatin1Char(' '));
        xdotool({"mousemove", "--window", window, xy[0], xy[1], "click", "1"});
        QThread::msleep(150);
    }
    EXPECT_EQ(program_.state(), QProcess::Running);

    // No window manager runs here, so the test gives the window the focus.
    xdotool({"windowfocus", "--sync", window});
    xdotool({"key", "alt+g"});
    QThread::msleep(300);
    xdotool({"key", "q"});
    ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not quit";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
    EXPECT_TRUE(QFileInfo::exists(home_.filePath(QStringLiteral("config/Hollowick/lumbra.conf"))));
}


struct StopSignal {
    int number;
    const char* name;
};

void PrintTo(const StopSignal& signal, std::ostream* out)
{
    *out << "SIG" << signal.name;
}

class StoppedBySignal : public RealProgram, public testing::WithParamInterface<StopSignal> {};

// Stopped by a signal with "Autosave Game" ticked, the program saves what
// "Quit" saves: the next start takes the game over and keeps the settings
// changed in the stopped run.
TEST_P(StoppedBySignal, SavesTheGameAndTheSettingsAsQuitDoes)
{
    QString window = start_program();
    ASSERT_FALSE(window.isEmpty()) << "no window; program said: "
                                   << program_.readAllStandardError().toStdString();

    // Settings changed in this run: the window's place, "Autosave Game"
    // (the fourth item of "Settings") and the speed "Fast".
    xdotool({"windowmove", "--sync", window, "123", "77"});
    type_keys(window, {"alt+s", "Down", "Down", "Down", "Return"});
    type_keys(window, {"alt+s", "a", "f"});
    ASSERT_EQ(program_.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(program_.processId()), GetParam().number);
    ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);

    const SettingsStore stopped = stored_settings();
    EXPECT_EQ(stopped.number(SettingsStore::window_left), 123);
    EXPECT_EQ(stopped.number(SettingsStore::window_top), 77);
    EXPECT_TRUE(stopped.flag(SettingsStore::autosave));
    EXPECT_EQ(stopped.number(SettingsStore::speed), 2);
    // The three balls of the game's first drop, saved.
    const QString board = stopped.line(SettingsStore::saved_colours);
    ASSERT_EQ(board.size(), 81);
    EXPECT_EQ(board.count(QLatin1Char('0')), 78) << board.toStdString();

    // The next start takes the game over and says so.
    ASSERT_TRUE(launch_program());
    const QString notice = wait_for_window(QStringLiteral("The game goes on..."));
    ASSERT_FALSE(notice.isEmpty()) << "no game was restored";
    type_keys(notice, {"Return"});
    window = wait_for_window(QStringLiteral("Lumbra 2.51"));
    ASSERT_FALSE(window.isEmpty());

    // Quit saves the restored game again: the very board the signal saved.
    quit_through_menu(window);
    const SettingsStore quit = stored_settings();
    EXPECT_EQ(quit.line(SettingsStore::saved_colours), board);
    EXPECT_EQ(quit.line(SettingsStore::saved_kinds), stopped.line(SettingsStore::saved_kinds));
    EXPECT_EQ(quit.number(SettingsStore::speed), 2);
}

// A session may end while the player reads a dialog: the program still ends
// and saves.
TEST_F(RealProgram, EndsOnASignalWithADialogOpen)
{
    const QString window = start_program();
    ASSERT_FALSE(window.isEmpty());
    xdotool({"windowmove", "--sync", window, "123", "77"});
    type_keys(window, {"alt+h", "a"});
    ASSERT_FALSE(wait_for_window(QStringLiteral("About Lumbra")).isEmpty()) << "the About dialog did not open";

    ::kill(static_cast<pid_t>(program_.processId()), SIGTERM);
    ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
    EXPECT_EQ(stored_settings().number(SettingsStore::window_left), 123);
}

// A session may also end while a start-up dialog waits for the player. The
// restored game's notice is such a dialog, and the game it announces is in
// memory only: it must be saved again, not lost.
TEST_F(RealProgram, EndsOnASignalDuringStartUpAndKeepsTheRestoredGame)
{
    QString window = start_program();
    ASSERT_FALSE(window.isEmpty());
    type_keys(window, {"alt+s", "Down", "Down", "Down", "Return"});
    quit_through_menu(window);
    const QString board = stored_settings().line(SettingsStore::saved_colours);
    ASSERT_EQ(board.size(), 81);

    ASSERT_TRUE(launch_program());
    ASSERT_FALSE(wait_for_window(QStringLiteral("The game goes on...")).isEmpty()) << "no game was restored";
    ::kill(static_cast<pid_t>(program_.processId()), SIGTERM);
    ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
    EXPECT_EQ(stored_settings().line(SettingsStore::saved_colours), board);
}

// A session may end while a game's end is under way. Until its score is in
// the hall of fame the final board is kept, so that the next start ends that
// game again and asks for the name then; once it is in, the game is over and
// the next start begins a new one.
struct EndOfGameDialog {
    const char* name;
    QStringList game_over_keys;  // after the move that ends the game
    QStringList name_keys;
    const char* caption;
    bool board_kept;
    const char* first_entry;
};

void PrintTo(const EndOfGameDialog& dialog, std::ostream* out) { *out << dialog.name; }

class SignalAtTheEndOfAGame : public RealProgram, public testing::WithParamInterface<EndOfGameDialog> {};

TEST_P(SignalAtTheEndOfAGame, EndsAndSavesTheGameOnlyUntilItsScoreIsEntered)
{
    const EndOfGameDialog& dialog = GetParam();
    prepare_saved_game(near_full_board(), 200);
    ASSERT_FALSE(start_program().isEmpty());
    // The ball right of the empty middle square goes there.
    keys_in(QStringLiteral("Lumbra 2.51"), {"Right", "Right", "space", "Left", "Return"});
    if (!dialog.game_over_keys.isEmpty()) {
        keys_in(QStringLiteral("^ $"), dialog.game_over_keys);
    }
    if (!dialog.name_keys.isEmpty()) {
        keys_in(QStringLiteral("Please enter your full name"), dialog.name_keys);
    }
    ASSERT_FALSE(wait_for_window(QString::fromLatin1(dialog.caption)).isEmpty());

    ::kill(static_cast<pid_t>(program_.processId()), SIGTERM);
    ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
    QString final_board = near_full_board();
    final_board[40] = final_board[41];
    final_board[41] = QLatin1Char('0');
    const SettingsStore stored = stored_settings();
    EXPECT_EQ(stored.line(SettingsStore::saved_colours), dialog.board_kept ? final_board : QString());
    if (dialog.board_kept) {
        EXPECT_EQ(stored.line(SettingsStore::saved_score), QStringLiteral("200"));
    }
    EXPECT_EQ(hall_of_fame_line(1), QString::fromLatin1(dialog.first_entry));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, SignalAtTheEndOfAGame,
    testing::Values(EndOfGameDialog{"GameOver", {}, {}, "^ $", true, "1.    150      Vex"},
                    EndOfGameDialog{"NameQuestion", {"Return"}, {}, "Please enter your full name", true,
                                    "1.    150      Vex"},
                    EndOfGameDialog{"HighScoreList", {"Return"}, {"ctrl+a", "K", "a", "y", "Return"},
                                    "Regular Game Mode Highscores", false, "1.    200       Kay"}),
    [](const testing::TestParamInfo<EndOfGameDialog>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Signals, StoppedBySignal,
                         testing::Values(StopSignal{SIGTERM, "TERM"}, StopSignal{SIGINT, "INT"},
                                         StopSignal{SIGHUP, "HUP"}),
                         [](const testing::TestParamInfo<StopSignal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra
