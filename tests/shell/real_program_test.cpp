// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the real program on a private X server, plays a few clicks with
// xdotool and quits through the menu, as a player would.

#include <QFileInfo>
#include <QThread>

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

}  // namespace
}  // namespace lumbra
