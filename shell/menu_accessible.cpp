// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_accessible.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace lumbra {
namespace {

// Returns the first QMenu found among the objects the action is added to, so an action that also
// sits in a menu bar or tool bar still maps to its menu; an action in no menu gives null.
QMenu* menu_of(QAction* action)
{
    for (QObject* holder : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder)) {
            return menu;
        }
    }
    return nullptr;
}

// The class name is ignored. A QMenu gets a MenuAccessible, and a QAction gets a
// MenuItemAccessible bound to the first menu it is in. Any other object, or an action in no menu,
// gives null, so Qt goes on to its other factories and default interfaces.
QAccessibleInterface* menu_interface(const QString&, QObject* object)
{
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        return new MenuAccessible(menu);
    }
    auto* action = qobject_cast<QAction*>(object);
    QMenu* menu = action != nullptr ? menu_of(action) : nullptr;
    return menu != nullptr ? new MenuItemAccessible(menu, action) : nullptr;
}

}  // namespace

// --- MenuAccessible ----------------------------------------------------------

MenuAccessible::MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

QMenu* MenuAccessible::menu() const
{
    return qobject_cast<QMenu*>(object());
}

// The opener's holders are checked in order and the first bar or menu wins. A menu opened from
// neither, such as a context menu, falls back to the widget's own parent.
QAccessibleInterface* MenuAccessible::parent() const
{
    // The item that opens it, in the menu bar or in another menu.
    QAction* opener = menu()->menuAction();
    for (QObject* holder : opener->associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(holder)) {
            QAccessibleInterface* bar_interface = QAccessible::queryAccessibleInterface(bar);
            // This relies on the bar's accessible children being numbered like bar->actions(), so
            // the parent is the bar item that opens this menu.
            return bar_interface != nullptr ? bar_interface->child(static_cast<int>(bar->actions().indexOf(opener)))
                                            : nullptr;
        }
        if (qobject_cast<QMenu*>(holder) != nullptr) {
            // The factory turns the opener into a MenuItemAccessible whose child(0) is this menu
            // again, so parent and child agree.
            return QAccessible::queryAccessibleInterface(opener);
        }
    }
    return QAccessibleWidget::parent();
}

// The children are every action of the menu in its order, separators and hidden ones included, so
// child i is actions()[i]; an index outside that range gives null.
QAccessibleInterface* MenuAccessible::child(int index) const
{
    const QList<QAction*> actions = menu()->actions();
    return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions[index]) : nullptr;
}

int MenuAccessible::childCount() const
{
    return static_cast<int>(menu()->actions().size());
}

// Only MenuItemAccessible children are recognised, by the position of their action in this menu;
// any other interface gives -1.
int MenuAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* item = dynamic_cast<const MenuItemAccessible*>(child);
    return item != nullptr ? static_cast<int>(menu()->actions().indexOf(item->action())) : -1;
}

QAccessibleInterface* MenuAccessible::childAt(int x, int y) const
{
    // Qt passes screen coordinates, so the point is mapped into the menu first; a point on no item
    // gives null.
    QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
    return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

QAccessibleInterface* MenuAccessible::focusChild() const
{
    // The focus child is the highlighted action, and null while nothing is highlighted.
    QAction* active = menu()->activeAction();
    return active != nullptr ? QAccessible::queryAccessibleInterface(active) : nullptr;
}

// --- MenuItemAccessible ------------------------------------------------------

MenuItemAccessible::MenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

QObject* MenuItemAccessible::object() const
{
    // This is null once the action is deleted, because the QPointer clears itself.
    return action_.data();
}

QWindow* MenuItemAccessible::window() const
{
    return isValid() ? menu_->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(menu_.data());
}

QAccessibleInterface* MenuItemAccessible::child(int index) const
{
    // Only an item that opens a submenu has a child: the submenu's interface, at index 0. Every
    // other index gives null.
    QMenu* submenu = isValid() ? action_->menu() : nullptr;
    return index == 0 && submenu != nullptr ? QAccessible::queryAccessibleInterface(submenu) : nullptr;
}

int MenuItemAccessible::childCount() const
{
    return isValid() && action_->menu() != nullptr ? 1 : 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The comparison is by object, so any interface for the submenu matches.
    return child != nullptr && isValid() && child->object() == action_->menu() ? 0 : -1;
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid()) {
        return QString();
    }
    switch (t) {
    case QAccessible::Name:
        // The caption without the mark of its access letter.
        return action_->iconText();
    case QAccessible::Accelerator:
        // An item with no shortcut gives an empty text.
        return action_->shortcut().toString(QKeySequence::NativeText);
    // Every other kind of text, such as a description, stays empty.
    default:
        return QString();
    }
}

QRect MenuItemAccessible::rect() const
{
    if (!isValid()) {
        return QRect();
    }
    // actionGeometry is in menu coordinates. Only the corner is mapped and the size is kept: an
    // item at (0,20), 100x24, in a menu at screen (300,200) reports (300,220), 100x24.
    const QRect area = menu_->actionGeometry(action_.data());
    return QRect(menu_->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::Role MenuItemAccessible::role() const
{
    if (!isValid()) {
        return QAccessible::MenuItem;
    }
    // A separator is tested before checkability, so it never reads as a check box.
    if (action_->isSeparator()) {
        return QAccessible::Separator;
    }
    if (!action_->isCheckable()) {
        return QAccessible::MenuItem;
    }
    const QActionGroup* group = action_->actionGroup();
    // An exclusive group makes the items radio buttons; any other checkable item, grouped or not,
    // is a check box.
    return group != nullptr && group->isExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State state;
    // A deleted item or menu reports only the invalid flag.
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    state.disabled = !action_->isEnabled();
    // An item counts as invisible while its menu is closed, even when the action itself is
    // visible.
    state.invisible = !action_->isVisible() || !menu_->isVisible();
    state.focusable = true;
    state.focused = menu_->activeAction() == action_.data();
    state.hasPopup = action_->menu() != nullptr;
    return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; every other interface type gives null.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    // Exactly one name is offered: toggle for a checkable item, press otherwise, and press too
    // once the action is gone.
    return {action_ != nullptr && action_->isCheckable() ? toggleAction() : pressAction()};
}

void MenuItemAccessible::doAction(const QString& name)
{
    // Either name is accepted whatever the item's kind; any other name, or a deleted item, does
    // nothing.
    if (!isValid() || (name != toggleAction() && name != pressAction())) {
        return;
    }
    if (action_->menu() != nullptr) {
        // An item with a submenu is made the menu's active action instead of being triggered.
        menu_->setActiveAction(action_.data());
    } else {
        action_->trigger();
    }
}

void install_menu_accessibility()
{
    // The static's initialiser runs once per process, so later calls install no second factory;
    // the cast only silences the unused-variable warning.
    static const bool installed = [] {
        QAccessible::installFactory(menu_interface);
        return true;
    }();
    (void)installed;
}

}  // namespace lumbra
