// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program's start carries no library that only a later command
// needs: those come in modules loaded when first used.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <ostream>

#include "real_program.h"

namespace lumbra {
namespace {

// The shared objects a running process has mapped.
QStringList mapped_files(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash >= 0) {
            files.append(QString::fromLocal8Bit(line.mid(slash)));
        }
    }
    return files;
}

// The program file itself names no library of a module: the loader maps
// every library a program names before its first line runs.
TEST(StartWeightProgramFile, NamesNoLibraryOfAModule)
{
    if (QStandardPaths::findExecutable(QStringLiteral("readelf")).isEmpty()) {
        GTEST_SKIP() << "readelf is not installed";
    }
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), QStringLiteral(LUMBRA_PROGRAM)});
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const QString dynamic = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    ASSERT_TRUE(dynamic.contains(QStringLiteral("libQt6Widgets"))) << "readelf said: " << dynamic.toStdString();
    for (const char* library : {"libcurl", "libpulse", "libsndfile", "libQt6Network"}) {
        EXPECT_FALSE(dynamic.contains(QString::fromLatin1(library))) << "the program needs " << library;
    }
}

using StartWeight = RealProgram;

TEST_F(StartWeight, ShownBoardHasNotLoadedTheMailLibraries)
{
    const QString window = start_program();
    ASSERT_FALSE(window.isEmpty()) << "no window; program said: "
                                   << program_.readAllStandardError().toStdString();
    const QStringList files = mapped_files(program_.processId());
    ASSERT_FALSE(files.filter(QStringLiteral("libQt6Widgets")).isEmpty()) << "the program's maps were not read";
    // libcurl and what it brings come with the first mail, Qt Network with
    // the first look at the internet list.
    for (const char* library :
         {"/libcurl", "/libssl", "/libgnutls", "/libldap", "/lumbra-mail", "/libQt6Network", "/lumbra-page"}) {
        EXPECT_TRUE(files.filter(QString::fromLatin1(library)).isEmpty()) << library << " is loaded at the start";
    }
    quit_through_menu(window);
}

// The window's icon comes a moment after the board is shown, in the sizes a
// window manager and a task switcher take from the window (Qt hands them the
// drawings up to 128 pixels).
TEST_F(StartWeight, WindowGetsItsIcon)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
        GTEST_SKIP() << "xprop is not installed";
    }
    const QString window = start_program();
    ASSERT_FALSE(window.isEmpty()) << "no window; program said: "
                                   << program_.readAllStandardError().toStdString();
    // Waited for as long as a window is: a loaded machine may need it.
    QString icon;
    QElapsedTimer waited;
    waited.start();
    while (!icon.contains(QStringLiteral("Icon (")) && waited.elapsed() < 30000) {
        QProcess xprop;
        xprop.setProcessEnvironment(environment_);
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_ICON")});
        ASSERT_TRUE(xprop.waitForFinished(20000));
        icon = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        if (!icon.contains(QStringLiteral("Icon ("))) {
            QThread::msleep(100);
        }
    }
    ASSERT_TRUE(icon.contains(QStringLiteral("Icon ("))) << "no icon after 30 s; xprop said: " << icon.toStdString();
    for (const int size : {16, 32, 48, 64, 128}) {
        EXPECT_TRUE(icon.contains(QStringLiteral("Icon (%1 x %1)").arg(size))) << "no icon of " << size << " pixels";
    }
    quit_through_menu(window);
}

}  // namespace
}  // namespace lumbra
