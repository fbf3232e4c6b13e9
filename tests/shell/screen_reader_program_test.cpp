// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program read by a real assistive-technology client: AT-SPI's
// bus and registry in a private D-Bus session, and a pyatspi script that
// reads the board, plays a row with the keyboard and reads the board and
// its announcement again, then reads the hall of fame line by line.

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "real_program.h"

namespace lumbra {
namespace {

const QString bus_launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString system_python = QStringLiteral("/usr/bin/python3");

bool pyatspi_installed()
{
    QProcess probe;
    probe.start(system_python, {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
    return probe.waitForFinished(20000) && probe.exitCode() == 0;
}

TEST_F(RealProgram, AScreenReaderReadsTheBoardAndHearsARowVanish)
{
    if (!QFileInfo::exists(bus_launcher) ||
        QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty() || !pyatspi_installed()) {
        GTEST_SKIP() << "at-spi2-core, dbus-daemon or python3-pyatspi is not installed";
    }
    // Four red balls at the left of the top row and one on the middle square,
    // which the keyboard cursor starts on.
    QString colours(81, QLatin1Char('0'));
    for (const int n : {0, 1, 2, 3, 40}) {
        colours[n] = QLatin1Char('1');
    }
    prepare_saved_game(colours, 0);

    QProcess reader;
    reader.setProcessEnvironment(environment_);
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start(QStringLiteral("dbus-run-session"),
                 {QStringLiteral("--"), system_python, QStringLiteral(LUMBRA_READ_BOARD_SCRIPT),
                  QStringLiteral(LUMBRA_PROGRAM)});
    ASSERT_TRUE(reader.waitForFinished(90000)) << "the reader did not finish";
    const QString said = QString::fromLocal8Bit(reader.readAll());
    EXPECT_EQ(reader.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("announced: 5 balls removed, "))) << said.toStdString();
}

}  // namespace
}  // namespace lumbra
