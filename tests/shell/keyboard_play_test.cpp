// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing with the keyboard: the cursor over the board, Space and Return
// acting as a click, and the menu's shortcuts.

#include <QAction>
#include <QTest>

#include <vector>

#include "animation_timers.h"
#include "board_view.h"
#include "keyboard_cursor.h"
#include "spiel.h"
#include "tmy_image.h"
#include "window_fixture.h"

namespace lumbra {
namespace {

class KeyboardPlay : public WindowTest {
protected:
    void SetUp() override
    {
        start();
        window().timers().set_enabled(false);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window().board(), key, modifiers);
    }
    void press(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys) {
            press(key);
        }
    }
    const KeyboardCursor& cursor() const { return window().board().keyboard_cursor(); }
    Spielklasse& game() const { return window().game(); }
    void travel()
    {
        for (int tick = 0; tick < 100 && !game().path.is_empty(); ++tick) {
            window().move_travelling_ball();
        }
    }
};

TEST_F(KeyboardPlay, TheCursorStartsHiddenOnTheMiddleSquareAndShowsThereWithTheFirstArrow)
{
    EXPECT_EQ(cursor().square(), 40);
    EXPECT_TRUE(cursor().isHidden());
    press(Qt::Key_Right);
    EXPECT_FALSE(cursor().isHidden());
    EXPECT_EQ(cursor().square(), 40);
    press(Qt::Key_Right);
    EXPECT_EQ(cursor().square(), 41);
    // It frames the square it stands on, above the square's picture.
    EXPECT_EQ(cursor().geometry(), window().board().board_square(41)->geometry());
    press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Left});
    EXPECT_EQ(cursor().square(), 58);
}

TEST_F(KeyboardPlay, TheCursorStopsAtEveryEdgeWithoutWrapping)
{
    struct Edge {
        Qt::Key key;
        int stop;
    };
    for (const Edge edge : {Edge{Qt::Key_Left, 36}, Edge{Qt::Key_Up, 0}, Edge{Qt::Key_Right, 8},
                            Edge{Qt::Key_Down, 80}}) {
        for (int i = 0; i < 12; ++i) {
            press(edge.key);
        }
        EXPECT_EQ(cursor().square(), edge.stop) << "after pressing key " << edge.key;
    }
}

TEST_F(KeyboardPlay, KeysWithAModifierLeaveTheCursorAlone)
{
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(cursor().square(), 40);
    EXPECT_TRUE(cursor().isHidden());
}

TEST_F(KeyboardPlay, SpaceAndReturnPickABallAndSendItAsClicksDo)
{
    set_board({"", "", "", "", "....R...."});
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    ASSERT_EQ(game().selected, &game().squares[40]);
    press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    EXPECT_TRUE(game().busy);
    travel();
    EXPECT_EQ(game().squares[42].color % 8, 1);
    // No row: the turn's three balls dropped, as after a mouse move. The ball
    // moved rather than copied (a drop may land on the square it left).
    EXPECT_EQ(game().count_stones(), 4);
}

TEST_F(KeyboardPlay, ReturnOnASquareTheBallCannotReachKeepsTheSelection)
{
    // The ball in the corner is walled in by its neighbours.
    set_board({"RG.......", "GG......."});
    press({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Left);
    }
    ASSERT_EQ(cursor().square(), 0);
    press(Qt::Key_Space);
    ASSERT_EQ(game().selected, &game().squares[0]);
    press({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
    EXPECT_EQ(game().selected, &game().squares[0]);
    EXPECT_FALSE(game().busy);
    EXPECT_EQ(game().count_stones(), 4);
}

TEST_F(KeyboardPlay, AMouseClickHidesTheCursorUntilTheNextKey)
{
    press({Qt::Key_Left, Qt::Key_Left});
    QTest::mouseClick(window().board().board_square(10), Qt::LeftButton);
    EXPECT_TRUE(cursor().isHidden());
    // The cursor shows again where the keys left it, not where the mouse
    // clicked, and moves from there with the next key.
    press(Qt::Key_Up);
    EXPECT_FALSE(cursor().isHidden());
    EXPECT_EQ(cursor().square(), 39);
    press(Qt::Key_Up);
    EXPECT_EQ(cursor().square(), 30);
}

TEST_F(KeyboardPlay, TheBoardHasTheKeyboardFocus)
{
    EXPECT_EQ(window().focusWidget(), &window().board());
}

TEST_F(KeyboardPlay, TheMenuShowsItsShortcutsBesideUnchangedTexts)
{
    struct Item {
        QAction* action;
        const char* text;
        const char* shortcut;
    };
    const TForm1::Menu& menu = window().menu();
    for (const Item item : {Item{menu.New, "&New Game", "Ctrl+N"}, Item{menu.Highs, "See &Highscores", "Ctrl+H"},
                            Item{menu.Quit, "&Quit", "Ctrl+Q"}, Item{menu.Rules, "How to &play", "F1"}}) {
        EXPECT_EQ(item.action->text(), QString::fromLatin1(item.text));
        EXPECT_EQ(item.action->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut))) << item.text;
    }
}

}  // namespace
}  // namespace lumbra
