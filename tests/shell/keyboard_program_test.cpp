// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// A game played to its end and into the hall of fame with the keyboard
// alone, on the real program under a private X server.

#include <QSettings>
#include <QThread>

#include "real_program.h"
#include "scrambled_text.h"

namespace lumbra {
namespace {

// A board full but for the middle square, no two neighbours of one colour
// in any direction, so no move can make a row: colour (3 x row + column)
// mod 7 + 1.
QString near_full_board()
{
    QString colours;
    for (int n = 0; n < 81; ++n) {
        colours += n == 40 ? QLatin1Char('0') : QChar(u'1' + (3 * (n / 9) + n % 9) % 7);
    }
    return colours;
}

class KeyboardOnly : public RealProgram {
protected:
    // Presses `keys` in the window named `name`. No window manager runs
    // here to give a new window the focus, so the test gives it.
    void keys_in(const QString& name, const QStringList& keys)
    {
        const QString window = wait_for_window(name);
        ASSERT_FALSE(window.isEmpty()) << "no window " << name.toStdString();
        xdotool({"windowfocus", "--sync", window});
        for (const QString& key : keys) {
            xdotool({"key", key});
            QThread::msleep(100);
        }
    }

    QString hall_of_fame_line(int value) const
    {
        QSettings settings(settings_file(), QSettings::IniFormat);
        return unscrambled(settings.value(QStringLiteral("hi/%1").arg(value)).toString());
    }
};

TEST_F(KeyboardOnly, PlaysToGameOverAndIntoTheHallOfFame)
{
    // Silent, autosaved, with 200 points on the near-full board.
    prepare_saved_game(near_full_board(), 200);
    ASSERT_FALSE(start_program().isEmpty()) << program_.readAllStandardError().toStdString();

    // The ball right of the empty middle square goes there: the board is
    // then full but for one square and the game ends.
    keys_in(QStringLiteral("Lumbra 2.51"), {"Right", "space", "Left", "Return"});
    // The game-over dialog has a blank caption.
    keys_in(QStringLiteral("^ $"), {"Return"});
    keys_in(QStringLiteral("Please enter your full name"), {"ctrl+a", "K", "a", "y", "Return"});
    keys_in(QStringLiteral("Regular Game Mode Highscores"), {"Escape"});
    keys_in(QStringLiteral("Lumbra 2.51"), {"ctrl+q"});

    ASSERT_TRUE(program_.waitForFinished(20000)) << "the program did not quit";
    EXPECT_EQ(program_.exitCode(), 0);
    const QString first = hall_of_fame_line(1);
    EXPECT_TRUE(first.startsWith(QStringLiteral("1.    200"))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QStringLiteral("Kay"))) << first.toStdString();
}

}  // namespace
}  // namespace lumbra
