// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real program on a private X server and drives it with xdotool
// as a player would: plays a few clicks and quits through the menu, or is
// stopped by a signal as a desktop session stops its programs at logout.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "settings_store.h"

namespace {

QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// A display number no X server uses yet.
int free_display()
{
    for (int n = 90; n < 190; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
            return n;
        }
    }
    return -1;
}

class RealProgram : public testing::Test {
protected:
    void SetUp() override
    {
        if (tool("Xvfb").isEmpty() || tool("xdotool").isEmpty()) {
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        }
        const int number = free_display();
        ASSERT_GE(number, 0);
        display_ = QStringLiteral(":%1").arg(number);
        xvfb_.setProgram(tool("Xvfb"));
        xvfb_.setArguments({display_, QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("800x600x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                            // A restarted program must find the server as the
                            // last one left it, not resetting itself.
                            QStringLiteral("-noreset")});
        xvfb_.start();
        ASSERT_TRUE(xvfb_.waitForStarted());
        for (int i = 0; i < 100 && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)); ++i) {
            QThread::msleep(50);
        }
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("DISPLAY"), display_);
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        environment_.insert(QStringLiteral("HOME"), home_.path());
    }

    void TearDown() override
    {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished();
        }
        if (xvfb_.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(xvfb_.processId()), SIGTERM);
            xvfb_.waitForFinished();
        }
    }

    void start_program()
    {
        program_.setProcessEnvironment(environment_);
        // As a desktop session starts it: a shell running this test in the
        // background ignores SIGINT, and the program would inherit that.
        program_.setChildProcessModifier([] {
            for (const int stop : {SIGTERM, SIGINT, SIGHUP}) {
                std::signal(stop, SIG_DFL);
            }
        });
        program_.start(QStringLiteral(LUMBRA_PROGRAM), {});
        ASSERT_TRUE(program_.waitForStarted());
    }

    QString main_window() { return window_named(QStringLiteral("Lumbra 2.51")); }

    // The first visible window whose caption holds `name`; empty when none
    // appears within ten seconds.
    QString window_named(const QString& name)
    {
        QString window;
        for (int i = 0; i < 100 && window.isEmpty(); ++i) {
            window = xdotool({"search", "--onlyvisible", "--name", name}).section(QLatin1Char('\n'), 0, 0);
            if (window.isEmpty()) {
                QThread::msleep(100);
            }
        }
        return window;
    }

    // Types `keys` into `window`, one key at a time, as the player would.
    // No window manager runs here, so the test gives the window the focus.
    void type_keys(const QString& window, const QStringList& keys)
    {
        xdotool({"windowfocus", "--sync", window});
        for (const QString& key : keys) {
            xdotool({"key", key});
            QThread::msleep(200);
        }
    }

    void quit_through_menu(const QString& window)
    {
        type_keys(window, {"alt+g", "q"});
        ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not quit";
        EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program_.exitCode(), 0);
    }

    // The settings lines as the program stored them.
    lumbra::SettingsStore stored_settings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home_.filePath(QStringLiteral("config")));
        lumbra::SettingsStore store;
        store.load({0, 0});
        return store;
    }

    // Runs xdotool with `arguments` and returns what it printed.
    QString xdotool(const QStringList& arguments)
    {
        QProcess run;
        run.setProcessEnvironment(environment_);
        run.start(tool("xdotool"), arguments);
        run.waitForFinished(20000);
        return QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir home_;
    QString display_;
    QProcessEnvironment environment_;
    QProcess xvfb_;
    QProcess program_;
};

TEST_F(RealProgram, PlaysAndQuitsThroughTheMenu)
{
    start_program();
    const QString window = main_window();
    ASSERT_FALSE(window.isEmpty()) << "no window; program said: "
                                   << program_.readAllStandardError().toStdString();

    // A few clicks across the board: picking balls, sending them, missing.
    for (const char* square : {"20 120", "180 250", "100 300", "300 100", "60 400"}) {
        const QStringList xy = QString::fromLatin1(square).split(QLatin1Char(' '));
        xdotool({"mousemove", "--window", window, xy[0], xy[1], "click", "1"});
        QThread::msleep(150);
    }
    EXPECT_EQ(program_.state(), QProcess::Running);

    quit_through_menu(window);
    EXPECT_TRUE(QFileInfo::exists(home_.filePath(QStringLiteral("config/Hollowick/lumbra.conf"))));
}

// The signals a desktop session, a terminal or a service manager ends a
// program with.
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
    using lumbra::SettingsStore;
    start_program();
    QString window = main_window();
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
    start_program();
    const QString notice = window_named(QStringLiteral("The game goes on..."));
    ASSERT_FALSE(notice.isEmpty()) << "no game was restored";
    type_keys(notice, {"Return"});
    window = main_window();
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
    start_program();
    const QString window = main_window();
    ASSERT_FALSE(window.isEmpty());
    xdotool({"windowmove", "--sync", window, "123", "77"});
    type_keys(window, {"alt+h", "a"});
    ASSERT_FALSE(window_named(QStringLiteral("About Lumbra")).isEmpty()) << "the About dialog did not open";

    ::kill(static_cast<pid_t>(program_.processId()), SIGTERM);
    ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
    EXPECT_EQ(stored_settings().number(lumbra::SettingsStore::window_left), 123);
}

// A session may also end while a start-up dialog waits for the player. The
// restored game's notice is such a dialog, and the game it announces is in
// memory only: it must be saved again, not lost.
TEST_F(RealProgram, EndsOnASignalDuringStartUpAndKeepsTheRestoredGame)
{
    using lumbra::SettingsStore;
    start_program();
    QString window = main_window();
    ASSERT_FALSE(window.isEmpty());
    type_keys(window, {"alt+s", "Down", "Down", "Down", "Return"});
    quit_through_menu(window);
    const QString board = stored_settings().line(SettingsStore::saved_colours);
    ASSERT_EQ(board.size(), 81);

    start_program();
    ASSERT_FALSE(window_named(QStringLiteral("The game goes on...")).isEmpty()) << "no game was restored";
    ::kill(static_cast<pid_t>(program_.processId()), SIGTERM);
    ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
    EXPECT_EQ(stored_settings().line(SettingsStore::saved_colours), board);
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedBySignal,
                         testing::Values(StopSignal{SIGTERM, "TERM"}, StopSignal{SIGINT, "INT"},
                                         StopSignal{SIGHUP, "HUP"}),
                         [](const testing::TestParamInfo<StopSignal>& info) { return std::string(info.param.name); });

}  // namespace
