// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a private X server, its window resized as a window
// manager would resize it: the player's clicks on the grown board move the
// ball the player aimed at, and the next start opens the window at that size.

#include <QRegularExpression>
#include <QSettings>
#include <QSize>
#include <QThread>

#include <string>

#include "real_program.h"

namespace lumbra {
namespace {

const QString main_window = QStringLiteral("Lumbra 2.51");

class GrowingBoardProgram : public RealProgram {
protected:
    void SetUp() override
    {
        screen_ = QStringLiteral("1280x1024x24");
        RealProgram::SetUp();
    }

    // The window's size in pixels, as the X server has it.
    QSize window_size(const QString& window)
    {
        const QString shell = xdotool({"getwindowgeometry", "--shell", window});
        const auto value = [&shell](const char* name) {
            const QRegularExpression line(QStringLiteral("%1=(\\d+)").arg(QLatin1String(name)));
            return line.match(shell).captured(1).toInt();
        };
        return {value("WIDTH"), value("HEIGHT")};
    }

    // Clicks the middle of the cell-pixel square at `column`, `row` of a
    // board whose top-left corner lies at `origin` in the window.
    void click(const QString& window, QPoint origin, int cell, int column, int row)
    {
        const QPoint at = origin + QPoint(column * cell + cell / 2, row * cell + cell / 2);
        xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()), "click", "1"});
        QThread::msleep(300);
    }
};

TEST_F(GrowingBoardProgram, ClicksOnAResizedWindowLandOnTheSquaresShownAndTheSizeIsKept)
{
    // Four red balls left of the empty middle square, a fifth right of it.
    QString colours(81, QLatin1Char('0'));
    for (const int n : {36, 37, 38, 39, 41}) {
        colours[n] = QLatin1Char('1');
    }
    prepare_saved_game(colours, 0);
    QString window = start_program();
    ASSERT_FALSE(window.isEmpty());
    // The design's client area is 411 pixels high; the rest is the menu bar.
    const int menu_bar = window_size(window).height() - 411;
    ASSERT_GT(menu_bar, 0);

    // A client area of 1000 x 822: the board at twice its size (80-pixel
    // squares), centred across, 139 pixels from the left.
    xdotool({"windowsize", "--sync", window, "1000", QString::number(822 + menu_bar)});
    QThread::msleep(500);
    const QPoint board(139, menu_bar + 100);
    click(window, board, 80, 5, 4);
    click(window, board, 80, 4, 4);
    // The ball travels one square and the row of five vanishes (about a
    // second at the Normal speed).
    QThread::msleep(2000);
    quit_through_menu(window);

    SettingsStore stored = stored_settings();
    EXPECT_EQ(stored.line(SettingsStore::saved_score), QStringLiteral("3")) << "the row was not made";
    EXPECT_EQ(stored.line(SettingsStore::saved_colours).toStdString(), std::string(81, '0'));
    QSettings file(settings_file(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("window/width")).toString(), QStringLiteral("1000"));
    EXPECT_EQ(file.value(QStringLiteral("window/height")).toString(), QStringLiteral("822"));

    // The next start opens at that size.
    window = start_program();
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(window_size(window), QSize(1000, 822 + menu_bar));
    quit_through_menu(window);
}

}  // namespace
}  // namespace lumbra
