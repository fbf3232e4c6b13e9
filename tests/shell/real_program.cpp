// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "real_program.h"

#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

#include "scrambled_text.h"
#include "settings_store.h"

namespace lumbra {
namespace {

// Looks the program up on PATH; an empty result means it is not installed, which SetUp turns into
// a skipped test.
QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

}  // namespace

// Worked example: square 41 sits in row 4, column 5, so (12 + 5) mod 7 + 1 = 4; neighbours differ
// by 1, 3, 2 or 4 modulo 7, never by 0, so no two of them share a colour.
QString near_full_board()
{
    QString colours;
    for (int n = 0; n < 81; ++n) {
        colours += n == 40 ? QLatin1Char('0') : QChar(u'1' + (3 * (n / 9) + n % 9) % 7);
    }
    return colours;
}

void RealProgram::SetUp()
{
    if (tool("Xvfb").isEmpty() || tool("xdotool").isEmpty()) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    // Xvfb picks a free display itself and names it on its output, so tests
    // and other programs starting X servers at once never collide.
    xvfb_.setProgram(tool("Xvfb"));
    // "-displayfd 1" makes Xvfb write the number of the display it picked to its standard output,
    // where the loop below reads it.
    xvfb_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), screen_, QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"),
                        // A restarted program must find the server as the
                        // last one left it, not resetting itself.
                        QStringLiteral("-noreset")});
    xvfb_.start();
    ASSERT_TRUE(xvfb_.waitForStarted());
    QByteArray number;
    // Reads until a whole line has arrived; each wait lasts up to thirty seconds, and a silent
    // server ends the loop for the assertion below to fail.
    while (!number.contains('\n') && xvfb_.waitForReadyRead(30000)) {
        number += xvfb_.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb named no display";
    // An output of "7\n" becomes the display name ":7".
    display_ = QStringLiteral(":%1").arg(QString::fromLatin1(number.trimmed()));
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("DISPLAY"), display_);
    environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The configuration, data and home folders all point into the temporary home, so the program's
    // settings land where settings_file and stored_settings look for them.
    environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment_.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    environment_.insert(QStringLiteral("HOME"), home_.path());
    // The program speaks the desktop's language: the tests read it in
    // English unless they choose another.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        environment_.remove(QString::fromLatin1(variable));
    }
    // Under "C.UTF-8" no translation is installed, so the program's captions match the English
    // names the tests search for.
    environment_.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
}

void RealProgram::TearDown()
{
    // The program is killed and waited for first; only then is the X server it draws on asked to
    // end with SIGTERM.
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished();
    }
    if (xvfb_.state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(xvfb_.processId()), SIGTERM);
        xvfb_.waitForFinished();
    }
}

bool RealProgram::launch_program(QProcess& program)
{
    program.setProcessEnvironment(environment_);
    // As a desktop session starts it: a shell running this test in the
    // background ignores SIGINT, and the program would inherit that.
    program.setChildProcessModifier([] {
        for (const int stop : {SIGTERM, SIGINT, SIGHUP}) {
            std::signal(stop, SIG_DFL);
        }
    });
    program.start(QStringLiteral(LUMBRA_PROGRAM), {});
    return program.waitForStarted();
}

QString RealProgram::start_program()
{
    // "Lumbra 2.51" is the main window's caption; an empty result means the program could not be
    // started or its window never appeared.
    return launch_program() ? wait_for_window(QStringLiteral("Lumbra 2.51")) : QString();
}

QString RealProgram::xdotool(const QStringList& arguments)
{
    QProcess run;
    run.setProcessEnvironment(environment_);
    run.start(tool("xdotool"), arguments);
    // Waits up to twenty seconds; whatever xdotool printed by then is returned, trimmed of its
    // final newline.
    run.waitForFinished(20000);
    return QString::fromLocal8Bit(run.readAllStandardOutput()).trimmed();
}

QString RealProgram::wait_for_window(const QString& name, qint64 pid)
{
    QStringList search{"search", "--all", "--onlyvisible"};
    if (pid != 0) {
        search << QStringLiteral("--pid") << QString::number(pid);
    }
    // The caption pattern comes last, after every option.
    search << QStringLiteral("--name") << name;
    // 300 searches spaced 100 ms apart give the thirty seconds; only the first line of the output,
    // one window id, is kept.
    for (int i = 0; i < 300; ++i) {
        const QString window = xdotool(search).section(QLatin1Char('\n'), 0, 0);
        if (!window.isEmpty()) {
            return window;
        }
        QThread::msleep(100);
    }
    return QString();
}

void RealProgram::type_keys(const QString& window, const QStringList& keys)
{
    // --sync waits until the window really holds the focus, so the first key is not lost.
    xdotool({"windowfocus", "--sync", window});
    for (const QString& key : keys) {
        xdotool({"key", key});
        QThread::msleep(200);
    }
}

void RealProgram::keys_in(const QString& name, const QStringList& keys, qint64 pid)
{
    const QString window = wait_for_window(name, pid);
    ASSERT_FALSE(window.isEmpty()) << "no window " << name.toStdString();
    type_keys(window, keys);
}

void RealProgram::quit_through_menu(const QString& window)
{
    // Alt+G opens the "Game" menu and "q" chooses "Quit" in it.
    type_keys(window, {"alt+g", "q"});
    ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not quit";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
}

SettingsStore RealProgram::stored_settings()
{
    // Points QSettings in this test process at the temporary configuration folder that the program
    // used through XDG_CONFIG_HOME.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home_.filePath(QStringLiteral("config")));
    SettingsStore store;
    store.load({0, 0});
    return store;
}

QString RealProgram::settings_file() const
{
    return home_.filePath(QStringLiteral("config/Hollowick/lumbra.conf"));
}

QString RealProgram::hall_of_fame_line(int value) const
{
    // Each hall-of-fame line is kept scrambled under the key "hi/<value>" in the INI file.
    QSettings settings(settings_file(), QSettings::IniFormat);
    return unscrambled(settings.value(QStringLiteral("hi/%1").arg(value)).toString());
}

void RealProgram::prepare_saved_game(const QString& colours, int score, bool notice)
{
    // Starts from the lines a first run writes, then switches the sound off and autosave on, so
    // the program restores the game when it starts.
    QStringList lines = SettingsStore::first_run_lines({0, 0});
    lines[SettingsStore::sound_on] = QStringLiteral("0");
    lines[SettingsStore::autosave] = QStringLiteral("1");
    lines[SettingsStore::autosave_notice] = notice ? QStringLiteral("1") : QStringLiteral("0");
    // One kind digit per square, all "0", so the line is exactly as long as `colours`.
    lines[SettingsStore::saved_kinds] = QString(colours.size(), QLatin1Char('0'));
    lines[SettingsStore::saved_colours] = colours;
    lines[SettingsStore::saved_score] = QString::number(score);
    QSettings settings(settings_file(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("set"));
    for (int i = 0; i < lines.size(); ++i) {
        // Lines are numbered from one, so the first line goes under "set/1", and each one is
        // scrambled as the program expects to find it.
        settings.setValue(QString::number(i + 1), scrambled(lines[i]));
    }
}

}  // namespace lumbra
