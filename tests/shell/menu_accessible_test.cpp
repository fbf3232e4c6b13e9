// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu as a screen reader sees it: every item with a tick says that it
// can be ticked and whether it is, and each item is found again among its
// menu's children, as a screen reader checks before it speaks of it.

#include <QAccessible>
#include <QAction>

#include "window_fixture.h"

namespace lumbra {
namespace {

class MenuForScreenReaders : public WindowTest {
protected:
    void SetUp() override { start(); }

    static QAccessibleInterface* item(QAction* action) { return QAccessible::queryAccessibleInterface(action); }
};

TEST_F(MenuForScreenReaders, ToggleItemsAreCheckBoxesOrRadioButtonsWithTheirTick)
{
    const TForm1::Menu& menu = window().menu();
    struct Expected {
        QAction* action;
        QAccessible::Role role;
        const char* name;
    };
    for (const Expected& expected :
         {Expected{menu.beginner_mode1, QAccessible::CheckBox, "Difficult Game Mode"},
          Expected{menu.CursorSetting, QAccessible::CheckBox, "Use Standard Mouse Cursor"},
          Expected{menu.Turn_Off_Sound1, QAccessible::CheckBox, "Turn Sound Off"},
          Expected{menu.Fast1, QAccessible::RadioButton, "Fast"},
          Expected{menu.New, QAccessible::MenuItem, "New Game"}}) {
        QAccessibleInterface* found = item(expected.action);
        ASSERT_NE(found, nullptr) << expected.name;
        EXPECT_EQ(found->role(), expected.role) << expected.name;
        EXPECT_EQ(found->text(QAccessible::Name), QString::fromLatin1(expected.name));
        EXPECT_EQ(found->state().checkable, expected.action->isCheckable()) << expected.name;
        EXPECT_EQ(found->state().checked, expected.action->isChecked()) << expected.name;
        ASSERT_NE(found->parent(), nullptr) << expected.name;
        EXPECT_EQ(found->parent()->child(found->parent()->indexOfChild(found)), found) << expected.name;
    }
    menu.CursorSetting->setChecked(!menu.CursorSetting->isChecked());
    EXPECT_EQ(item(menu.CursorSetting)->state().checked, menu.CursorSetting->isChecked());
}

}  // namespace
}  // namespace lumbra
