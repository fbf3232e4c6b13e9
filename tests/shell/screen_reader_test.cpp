// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds on the board: a 9 x 9 table of named cells, the
// score, the next balls, and the announcements of a game's events.

#include <QAccessible>
#include <QImage>
#include <QTest>

#include "animation_timers.h"
#include "board_view.h"
#include "spiel.h"
#include "tmy_image.h"
#include "types.h"
#include "window_fixture.h"

namespace lumbra {
namespace {

class ScreenReader : public WindowTest {
protected:
    void SetUp() override
    {
        start();
        window().timers().set_enabled(false);
    }

    QAccessibleInterface* board_interface() const
    {
        return QAccessible::queryAccessibleInterface(&window().board());
    }
    QAccessibleInterface* part(int index) const { return board_interface()->child(index); }
    QAccessibleTableInterface* table() const { return part(2)->tableInterface(); }
    QString cell_name(int row, int column) const
    {
        return table()->cellAt(row, column)->text(QAccessible::Name);
    }
    void click(int n) { QTest::mouseClick(window().board().board_square(n), Qt::LeftButton); }
    Spielklasse& game() const { return window().game(); }
    void place_special(int n, SpecialKind kind)
    {
        game().squares[static_cast<std::size_t>(n)].joker_type = kind;
        game().set_field(n, special_stone);
    }
};

TEST_F(ScreenReader, TheBoardIsATableOfNineByNineNamedCells)
{
    set_board({"", "", "....R....", "", "", "", "", "", "L.......K"});
    place_special(10, joker);
    place_special(11, dynamite);
    place_special(12, question_ball);

    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(part(2)->role(), QAccessible::Table);
    EXPECT_EQ(table()->rowCount(), 9);
    EXPECT_EQ(table()->columnCount(), 9);
    EXPECT_EQ(part(2)->childCount(), 81);
    // A list item, not a table cell: Orca reads a table cell's whole row at
    // each step up or down.
    EXPECT_EQ(table()->cellAt(2, 4)->role(), QAccessible::ListItem);
    EXPECT_EQ(table()->cellAt(2, 4)->tableCellInterface()->rowIndex(), 2);

    struct Expected {
        int row;
        int column;
        const char* name;
    };
    for (const Expected cell : {Expected{2, 4, "row 3, column 5: red ball"}, Expected{0, 0, "row 1, column 1: empty"},
                                Expected{1, 1, "row 2, column 2: joker"}, Expected{1, 2, "row 2, column 3: dynamite"},
                                Expected{1, 3, "row 2, column 4: question ball"},
                                Expected{8, 0, "row 9, column 1: light blue ball"},
                                Expected{8, 8, "row 9, column 9: black ball"}}) {
        EXPECT_EQ(cell_name(cell.row, cell.column), QString::fromLatin1(cell.name));
    }
    // A cell lies where its square is drawn.
    EXPECT_EQ(table()->cellAt(2, 4)->rect().size(), QSize(40, 40));
}

TEST_F(ScreenReader, ThePickedUpBallIsSelectedAndEmptyCellsSayWhetherItCanGoThere)
{
    set_board({"RG.......", "GG.......", "", "", "....B...."});
    click(40);
    EXPECT_EQ(cell_name(4, 4), QStringLiteral("row 5, column 5: blue ball, selected"));
    EXPECT_TRUE(table()->cellAt(4, 4)->state().selected);
    EXPECT_FALSE(table()->cellAt(0, 0)->state().selected);
    EXPECT_EQ(table()->selectedCellCount(), 1);
    EXPECT_EQ(cell_name(4, 5), QStringLiteral("row 5, column 6: empty, reachable"));
    EXPECT_EQ(cell_name(0, 1), QStringLiteral("row 1, column 2: green ball"));
    // An empty square walled in by balls.
    set_board({"R.R......", ".R.......", "", "", "....B...."});
    click(40);
    EXPECT_EQ(cell_name(0, 1), QStringLiteral("row 1, column 2: empty, out of reach"));
}

TEST_F(ScreenReader, ReadsTheScoreAndTheNextBalls)
{
    game().score_display->set_value(120);
    EXPECT_EQ(part(0)->text(QAccessible::Name), QStringLiteral("score: 120"));
    EXPECT_TRUE(part(1)->text(QAccessible::Name).startsWith(QStringLiteral("next: ")));
    EXPECT_EQ(part(1)->text(QAccessible::Name).count(QStringLiteral(", ")), 2);
}

TEST_F(ScreenReader, AnnouncesARemovedRowWithItsPointsAndTheNewBalls)
{
    set_board({"RRRR.....", "", "", "", "........R"});
    const int before = game().score_display->get_value();
    click(44);
    click(4);
    for (int tick = 0; tick < 100 && !game().path.is_empty(); ++tick) {
        window().move_travelling_ball();
    }
    const int points = game().score_display->get_value() - before;
    ASSERT_GT(points, 0);
    EXPECT_EQ(part(3)->text(QAccessible::Name), QStringLiteral("5 balls removed, %1 points").arg(points));

    // The next move makes no row: the new balls are named with their squares.
    for (int tick = 0; tick < 10; ++tick) {
        window().highlight_selected();
    }
    set_board({"", "", "", "", "........R"});
    click(44);
    click(43);
    for (int tick = 0; tick < 100 && !game().path.is_empty(); ++tick) {
        window().move_travelling_ball();
    }
    const QString announced = part(3)->text(QAccessible::Name);
    EXPECT_TRUE(announced.startsWith(QStringLiteral("new balls: "))) << announced.toStdString();
    EXPECT_EQ(announced.count(QStringLiteral(" at row ")), 3) << announced.toStdString();
}

// The news a screen reader is told after each action, and the answers to the
// keys that ask for the score, the next balls and the mode: a notification.
TEST_F(ScreenReader, TellsEachActionAndAnswersTheKeysAsANotification)
{
    QAccessibleInterface* news = part(4);
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->role(), QAccessible::Notification);
    // Each action is a moment of its own: the program waits for the next.
    const auto key = [this](Qt::Key k) {
        QTest::keyClick(&window().board(), k);
        QCoreApplication::processEvents();
    };
    const auto click_alone = [this](int n) {
        click(n);
        QCoreApplication::processEvents();
    };

    // A red ball that makes a row at the top, and a walled-in corner.
    set_board({"RRRR.....", "", "", "R........", "", "", "", "........G", "G......G."});
    click_alone(27);
    EXPECT_EQ(news->text(QAccessible::Name), QStringLiteral("red ball selected"));
    click_alone(80);
    EXPECT_EQ(news->text(QAccessible::Name),
              QStringLiteral("impossible move: no free path for the red ball to row 9, column 9"));
    game().score_display->set_value(40);
    click_alone(4);
    for (int tick = 0; tick < 100 && !game().path.is_empty(); ++tick) {
        window().move_travelling_ball();
    }
    const QString row = news->text(QAccessible::Name);
    EXPECT_TRUE(row.startsWith(QStringLiteral("red ball arrived at row 1, column 5. 5 balls removed, ")))
        << row.toStdString();
    EXPECT_TRUE(row.endsWith(QStringLiteral(" points. score: %1").arg(game().score_display->get_value())))
        << row.toStdString();

    QCoreApplication::processEvents();
    key(Qt::Key_S);
    EXPECT_EQ(news->text(QAccessible::Name), QStringLiteral("score: %1").arg(game().score_display->get_value()));
    key(Qt::Key_N);
    EXPECT_EQ(news->text(QAccessible::Name), part(1)->text(QAccessible::Name));
    key(Qt::Key_M);
    EXPECT_EQ(news->text(QAccessible::Name), QStringLiteral("regular game mode"));
    // They change nothing a sighted player sees.
    const QImage before = window().grab().toImage();
    key(Qt::Key_S);
    key(Qt::Key_N);
    key(Qt::Key_M);
    EXPECT_EQ(window().grab().toImage(), before);
    // The board tells a screen reader those keys when it is entered.
    EXPECT_TRUE(part(2)->text(QAccessible::Description).contains(QStringLiteral("S says the score")));
}

// News of one moment, such as a row that a drop completes and the drop
// itself, goes out as one notification: Orca cuts one short with the next.
TEST_F(ScreenReader, NewsOfOneMomentIsOneNotification)
{
    game().set_field(5, growth_code(1));
    window().board().announce_removal();
    window().board().announce_drop();
    const QString both = part(4)->text(QAccessible::Name);
    EXPECT_TRUE(both.contains(QStringLiteral(" balls removed, "))) << both.toStdString();
    EXPECT_TRUE(both.contains(QStringLiteral("new balls: "))) << both.toStdString();
    EXPECT_TRUE(both.contains(QStringLiteral("red ball at row 1, column 6"))) << both.toStdString();

    // The same news twice in one moment is told once.
    window().board().announce_drop();
    EXPECT_EQ(part(4)->text(QAccessible::Name), both);

    QCoreApplication::processEvents();
    window().board().announce_drop();
    const QString next = part(4)->text(QAccessible::Name);
    EXPECT_TRUE(next.startsWith(QStringLiteral("new balls: "))) << next.toStdString();
}

}  // namespace
}  // namespace lumbra
