// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The real program on a private X server, driven with xdotool as a player
// would drive it.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "saved_game.h"
#include "settings_store.h"

namespace lumbra {

// A board full but for the middle square, no two neighbours of one colour
// in any direction, so no move can make a row: colour (3 x row + column)
// mod 7 + 1. Moving the ball beside the middle square into it ends the game.
QString near_full_board();

class RealProgram : public testing::Test {
protected:
    // Starts Xvfb, or skips the test when Xvfb or xdotool is missing.
    void SetUp() override;
    void TearDown() override;

    // Starts the program as `program`, by default the test's one copy;
    // false when it could not be started.
    bool launch_program(QProcess& program);
    bool launch_program() { return launch_program(program_); }
    // Starts the program and waits for its main window; empty when none came.
    QString start_program();
    // Runs xdotool with `arguments` and returns what it printed.
    QString xdotool(const QStringList& arguments);
    // The first visible window whose caption matches `name`, of the process
    // `pid` when one is given, waited for up to thirty seconds, as a loaded
    // machine may need; empty when none appears.
    QString wait_for_window(const QString& name, qint64 pid = 0);
    // Types `keys` into `window`, one key at a time, as the player would.
    // No window manager runs here, so the test gives the window the focus.
    void type_keys(const QString& window, const QStringList& keys);
    // Waits for the window named `name` (of the process `pid`, when given)
    // and types `keys` into it.
    void keys_in(const QString& name, const QStringList& keys, qint64 pid = 0);
    // "Quit" from the menu, and a clean end of the program.
    void quit_through_menu(const QString& window);
    // The settings lines as the program stored them.
    SettingsStore stored_settings();

    // Settings of a silent game autosaved with `colours` (81 digits: 0
    // empty, 1..7 a colour) and `score`, restored without a notice unless
    // `notice` asks for one.
    void prepare_saved_game(const QString& colours, int score, bool notice = false);
    // Settings of a silent game autosaved as `game`, restored without a notice.
    void prepare_saved_game(const SavedGame& game, bool notice = false);
    // The per-user data folder of the program ("posted.txt" and the records).
    QString data_folder() const;
    // The settings file the program reads.
    QString settings_file() const;
    // Hall-of-fame line `value` (1 to 29) as the program stored it.
    QString hall_of_fame_line(int value) const;

    QTemporaryDir home_;
    // The X server's screen, width x height x depth; set before SetUp().
    QString screen_ = QStringLiteral("800x600x24");
    QString display_;
    QProcessEnvironment environment_;
    QProcess xvfb_;
    QProcess program_;
};

}  // namespace lumbra
