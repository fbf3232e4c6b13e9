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

#include "settings_store.h"

namespace lumbra {

class RealProgram : public testing::Test {
protected:
    // Starts Xvfb, or skips the test when Xvfb or xdotool is missing.
    void SetUp() override;
    void TearDown() override;

    // Starts the program; false when it could not be started.
    bool launch_program();
    // Starts the program and waits for its main window; empty when none came.
    QString start_program();
    // Runs xdotool with `arguments` and returns what it printed.
    QString xdotool(const QStringList& arguments);
    // The first visible window whose caption matches `name`, waited for up to
    // thirty seconds, as a loaded machine may need; empty when none appears.
    QString wait_for_window(const QString& name);
    // Types `keys` into `window`, one key at a time, as the player would.
    // No window manager runs here, so the test gives the window the focus.
    void type_keys(const QString& window, const QStringList& keys);
    // "Quit" from the menu, and a clean end of the program.
    void quit_through_menu(const QString& window);
    // The settings lines as the program stored them.
    SettingsStore stored_settings();

    // Settings of a silent game autosaved with `colours` (81 digits: 0
    // empty, 1..7 a colour) and `score`, restored without a notice.
    void prepare_saved_game(const QString& colours, int score);
    // The settings file the program reads.
    QString settings_file() const;

    QTemporaryDir home_;
    QString display_;
    QProcessEnvironment environment_;
    QProcess xvfb_;
    QProcess program_;
};

}  // namespace lumbra
