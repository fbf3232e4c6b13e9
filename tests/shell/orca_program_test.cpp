// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program played with keys while the real Orca listens: AT-SPI's
// bus and registry in a private D-Bus session, Orca's speech going to its
// debug log. One short game, from picking up the first ball to the hall of
// fame, is followed by what Orca says after each step.

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "real_program.h"
#include "scrambled_text.h"

namespace lumbra {
namespace {

const QString bus_launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString orca = QStringLiteral("/usr/bin/orca");

// What Orca said after each step, step 1 first.
QStringList spoken_steps(const QString& output)
{
    QStringList steps = output.split(QRegularExpression(QStringLiteral("^=== STEP \\d+\\n"),
                                                        QRegularExpression::MultilineOption));
    steps.removeFirst();
    return steps;
}

class ScreenReaderGame : public RealProgram {};

TEST_F(ScreenReaderGame, OrcaTellsEveryMoveTheScoreAndTheEnd)
{
    if (!QFileInfo::exists(bus_launcher) || !QFileInfo::exists(orca) ||
        QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty()) {
        GTEST_SKIP() << "at-spi2-core, dbus-daemon or orca is not installed";
    }
    // The near-full board with four red balls left of the empty middle
    // square and one above it, and a lone empty square further down that
    // no ball can reach. A difficult game with 200 points and four balls
    // owed: after the row, the next drop fills the board and ends the game.
    QString colours = near_full_board();
    for (const int n : {31, 36, 37, 38, 39}) {
        colours[n] = QLatin1Char('1');
    }
    colours[58] = QLatin1Char('0');
    prepare_saved_game(colours, 200);
    {
        QSettings settings(settings_file(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("set/%1").arg(SettingsStore::regular_mode + 1), scrambled(QStringLiteral("0")));
        settings.setValue(QStringLiteral("set/%1").arg(SettingsStore::saved_extra + 1), scrambled(QStringLiteral("4")));
    }

    const QString board = QStringLiteral("Lumbra 2.51|");
    const QStringList steps{
        board + QStringLiteral("Up"),                      // 1 the frame shows on the middle square
        board + QStringLiteral("Up"),                      // 2 the red ball above it
        board + QStringLiteral("space"),                   // 3 picked up
        board + QStringLiteral("Down Down Down"),          // 4 to the lone empty square
        board + QStringLiteral("Return"),                  // 5 no way there
        board + QStringLiteral("Up Up"),                   // 6 back to the middle
        board + QStringLiteral("Return"),                  // 7 the row
        board + QStringLiteral("s"),                       // 8 the score
        board + QStringLiteral("n"),                       // 9 the preview
        board + QStringLiteral("m"),                       // 10 the mode
        board + QStringLiteral("Right space Left Return"), // 11 the drop that ends the game
        QStringLiteral("^ $|Return"),                      // 12 past the game-over dialog
        QStringLiteral("Please enter your full name|ctrl+a K a y Return"),  // 13 the name
        QStringLiteral("Highscores|Escape"),               // 14 the next game's first balls
        // 15 the settings menu, opened until Orca tells its first item: the
        // ticked mode, a speed that is not chosen and the unticked standard
        // cursor; in one step, as focusing the window shuts a menu.
        board + QStringLiteral("alt+s=Difficult_Game_Mode Down Right Down Left Down Escape Escape"),
    };
    QProcess listener;
    listener.setProcessEnvironment(environment_);
    listener.setProcessChannelMode(QProcess::MergedChannels);
    listener.start(QStringLiteral("dbus-run-session"),
                   QStringList{QStringLiteral("--"), QStringLiteral("/usr/bin/python3"),
                               QStringLiteral(LUMBRA_ORCA_SCRIPT), QStringLiteral(LUMBRA_PROGRAM)} +
                       steps);
    ASSERT_TRUE(listener.waitForFinished(300000)) << "the game with Orca did not finish";
    const QString output = QString::fromLocal8Bit(listener.readAll());
    ASSERT_EQ(listener.exitCode(), 0) << output.toStdString();
    const QStringList said = spoken_steps(output);
    ASSERT_EQ(said.size(), steps.size()) << output.toStdString();

    const auto heard = [&said](int step, const char* pattern) {
        return said[step - 1].contains(
            QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption));
    };
    std::string all = output.toStdString();
    EXPECT_TRUE(heard(1, "row 5, column 5")) << all;
    // One square per step, not the row it stands in.
    EXPECT_TRUE(heard(2, "row 4, column 5: red ball")) << all;
    EXPECT_FALSE(heard(2, "column 4")) << all;
    EXPECT_TRUE(heard(3, "red ball selected")) << all;
    EXPECT_TRUE(heard(4, "row 7, column 5: empty, out of reach")) << all;
    EXPECT_FALSE(heard(4, "row 7, column 4")) << all;
    EXPECT_TRUE(heard(5, "impossible.*row 7, column 5")) << all;
    EXPECT_TRUE(heard(6, "row 5, column 5: empty, reachable")) << all;
    EXPECT_TRUE(heard(7, "red ball arrived at row 5, column 5")) << all;
    EXPECT_TRUE(heard(7, "5 balls removed, [1-9]\\d* points")) << all;
    EXPECT_TRUE(heard(7, "score:? 2\\d\\d")) << all;
    EXPECT_TRUE(heard(8, "score:? 2\\d\\d")) << all;
    EXPECT_TRUE(heard(9, "next: .*ball")) << all;
    EXPECT_TRUE(heard(10, "difficult game mode")) << all;
    EXPECT_TRUE(heard(11, "yellow ball selected")) << all;
    EXPECT_TRUE(heard(11, "game over")) << all;
    EXPECT_TRUE(heard(11, "final score: 2\\d\\d points")) << all;
    EXPECT_TRUE(heard(11, "place in the hall of fame")) << all;
    EXPECT_TRUE(heard(12, "enter your full name")) << all;
    EXPECT_TRUE(heard(13, "Difficult Game Mode Highscores")) << all;
    EXPECT_TRUE(heard(15, "Difficult Game Mode[^.]* checked")) << all;
    EXPECT_TRUE(heard(15, "Fast\\.?\\s+not selected")) << all;
    EXPECT_TRUE(heard(15, "Use Standard Mouse Cursor[^.]* not checked")) << all;
    EXPECT_TRUE(heard(14, "new balls: .*ball at row \\d, column \\d.*ball at row \\d, column \\d")) << all;
    // Told once, though the turn that ended the old game tells its drops too.
    EXPECT_FALSE(heard(14, "new balls:[^\\n]*new balls:")) << all;
}

}  // namespace
}  // namespace lumbra
