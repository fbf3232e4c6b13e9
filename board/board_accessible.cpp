// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_accessible.h"

#include <algorithm>

#include <QWidget>
#include <QWindow>

#include "board_view.h"
#include "keyboard_cursor.h"
#include "program_text.h"
#include "spiel.h"
#include "spoken_texts.h"
#include "square_description.h"
#include "tmy_image.h"

namespace lumbra {
namespace layout = main_window_layout;

namespace {

// Moves `area` from the widget's own coordinates to the screen's and keeps its size; with no
// widget the result is an empty QRect, so a part whose view is gone covers no point on screen.
QRect on_screen(const QWidget* widget, const QRect& area)
{
    return widget != nullptr ? QRect(widget->mapToGlobal(area.topLeft()), area.size()) : QRect();
}

// The interfaces here live in Qt's cache, which owns them, from their first
// use to the end of the program; a part whose view is gone reads as invalid.
template <typename Part, typename... Arguments>
Part* registered(Arguments&&... arguments)
{
    auto* part = new Part(std::forward<Arguments>(arguments)...);
    // Each part is registered as it is built, so every cell and text part already has an id in
    // Qt's cache when a screen reader first asks for it.
    QAccessible::registerAccessibleInterface(part);
    return part;
}

// Where `child` stands among `parts`, or -1.
template <typename Parts>
int index_among(const Parts& parts, const QAccessibleInterface* child)
{
    const auto found = std::find(parts.begin(), parts.end(), child);
    // The position is the iterator's distance from the start; a child in the third slot gives 2,
    // and an interface that belongs to another parent gives -1.
    return found != parts.end() ? static_cast<int>(found - parts.begin()) : -1;
}

// The part that covers the screen point x, y, or none.
template <typename Parts>
QAccessibleInterface* part_at(const Parts& parts, int x, int y)
{
    // The parts' rectangles come from on_screen, so x and y are screen coordinates; the first part
    // in order that covers the point wins.
    const auto found = std::find_if(parts.begin(), parts.end(),
                                    [x, y](const QAccessibleInterface* part) { return part->rect().contains(x, y); });
    return found != parts.end() ? *found : nullptr;
}

// Qt's factory hook: the class name is ignored and only a BoardView gets BoardAccessible, so any
// other object gets nullptr back and keeps Qt's own interface.
QAccessibleInterface* board_view_interface(const QString&, QObject* object)
{
    auto* view = qobject_cast<BoardView*>(object);
    return view != nullptr ? new BoardAccessible(view) : nullptr;
}

}  // namespace

// --- BoardPart -------------------------------------------------------------

BoardPart::BoardPart(BoardView* view, QAccessible::Role role) : view_(view), role_(role) {}

QWindow* BoardPart::window() const
{
    // The handle of the view's top-level window, or nullptr once the view is gone.
    return view_ != nullptr ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* BoardPart::parent() const
{
    // Asking Qt for the view's interface returns the BoardAccessible that the installed factory
    // made, so a text part's parent is the board view's pane.
    return QAccessible::queryAccessibleInterface(view_.data());
}

QAccessible::State BoardPart::state() const
{
    QAccessible::State state;
    // A part reads as invisible while its view is hidden and also after the view is destroyed,
    // which the QPointer turns into null.
    state.invisible = view_ == nullptr || !view_->isVisible();
    // Parts are only read out, never edited, so setText does nothing.
    state.readOnly = true;
    return state;
}

// --- BoardText -------------------------------------------------------------

BoardText::BoardText(BoardView* view, std::function<QString()> name, std::function<QRect()> bounds,
                     QAccessible::Role role)
    : BoardPart(view, role), name_(std::move(name)), bounds_(std::move(bounds))
{
}

QString BoardText::text(QAccessible::Text t) const
{
    // The name is fetched from the view on each read, so a changed score or announcement is heard
    // without any event; every other text kind is empty.
    return t == QAccessible::Name && isValid() ? name_() : QString();
}

QRect BoardText::rect() const
{
    return isValid() ? on_screen(view(), bounds_()) : QRect();
}

// --- BoardCell -------------------------------------------------------------

// Orca reads a whole row of a table's cells at each step up or down; a
// board square is one list item of the table, so that one step reads one
// square.
BoardCell::BoardCell(BoardView* view, BoardTable* table, int square)
    : BoardPart(view, QAccessible::ListItem), table_(table), square_(square)
{
}

void* BoardCell::interface_cast(QAccessible::InterfaceType type)
{
    // The static_cast is needed because of the two bases: the table cell interface sits at a
    // different address than `this`.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                   : nullptr;
}

QAccessibleInterface* BoardCell::parent() const
{
    return table_;
}

QString BoardCell::text(QAccessible::Text t) const
{
    // No image, as when the view is gone or gives none for this square, leaves the name empty.
    const TMyImage* image = isValid() ? view()->board_square(square_) : nullptr;
    return t == QAccessible::Name && image != nullptr ? board_square_name(image->square()) : QString();
}

QRect BoardCell::rect() const
{
    return isValid() ? on_screen(view(), view()->placed(layout::board_square(square_))) : QRect();
}

QAccessible::State BoardCell::state() const
{
    QAccessible::State state = BoardPart::state();
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    // Only the square under the keyboard cursor is focused, and only while the view itself has
    // focus, so at most one cell reads as focused.
    state.focused = isValid() && view()->hasFocus() && view()->keyboard_cursor().square() == square_;
    return state;
}

bool BoardCell::isSelected() const
{
    const TMyImage* image = isValid() ? view()->board_square(square_) : nullptr;
    // A square is selected when the game's `selected` pointer holds this very square's address; a
    // square with no game is never selected.
    return image != nullptr && image->square().game != nullptr &&
           image->square().game->selected == &image->square();
}

int BoardCell::columnIndex() const
{
    // Squares are numbered row by row: square 13 on the 9-column board is column 4 of row 1, both
    // counted from 0.
    return square_ % layout::columns;
}

int BoardCell::rowIndex() const
{
    return square_ / layout::columns;
}

QAccessibleInterface* BoardCell::table() const
{
    return table_;
}

// --- BoardTable ------------------------------------------------------------

BoardTable::BoardTable(BoardView* view) : BoardPart(view, QAccessible::Table)
{
    for (int n = 0; n < layout::board_squares; ++n) {
        // Each cell is made once here, keeps its number, and has this table as parent, so cells
        // and their ids live as long as the table.
        cells_[static_cast<std::size_t>(n)] = registered<BoardCell>(view, this, n);
    }
}

void* BoardTable::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
}

QString BoardTable::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        //: What a screen reader calls the 9 x 9 board.
        return QCoreApplication::translate("Board", "board");
    case QAccessible::Description:
        // The description tells which keys work on the board, in the player's language.
        return player_text(spoken_texts::context, spoken_texts::board_keys);
    default:
        return QString();
    }
}

QRect BoardTable::rect() const
{
    // The union of the first and the last square spans the whole grid, since the squares run from
    // top left to bottom right.
    return isValid() ? on_screen(view(), view()->placed(layout::board_square(0).united(
                                             layout::board_square(layout::board_squares - 1))))
                     : QRect();
}

QAccessibleInterface* BoardTable::child(int index) const
{
    return index >= 0 && index < layout::board_squares ? cells_[static_cast<std::size_t>(index)] : nullptr;
}

int BoardTable::indexOfChild(const QAccessibleInterface* child) const
{
    return index_among(cells_, child);
}

QAccessibleInterface* BoardTable::childAt(int x, int y) const
{
    return part_at(cells_, x, y);
}

QAccessibleInterface* BoardTable::focusChild() const
{
    // Focus goes to the cell under the keyboard cursor, and only while the view has focus;
    // otherwise no cell is reported.
    return isValid() && view()->hasFocus() ? child(view()->keyboard_cursor().square()) : nullptr;
}

QAccessibleInterface* BoardTable::cellAt(int row, int column) const
{
    if (row < 0 || row >= layout::rows || column < 0 || column >= layout::columns) {
        return nullptr;
    }
    // Row 2, column 3 gives square 2 * 9 + 3 = 21.
    return child(row * layout::columns + column);
}

QList<QAccessibleInterface*> BoardTable::selectedCells() const
{
    QList<QAccessibleInterface*> selected;
    // Every call scans all the squares, and selectedCellCount calls this, so a count costs a full
    // scan too.
    for (BoardCell* cell : cells_) {
        if (cell->isSelected()) {
            selected.append(cell);
        }
    }
    return selected;
}

QString BoardTable::columnDescription(int column) const
{
    //: A column of the board as a screen reader names it, counted from 1 at the left.
    return QCoreApplication::translate("Board", "column %1").arg(column + 1);
}

QString BoardTable::rowDescription(int row) const
{
    //: A row of the board as a screen reader names it, counted from 1 at the top.
    return QCoreApplication::translate("Board", "row %1").arg(row + 1);
}

// --- BoardAccessible -------------------------------------------------------

BoardAccessible::BoardAccessible(BoardView* view)
    : QAccessibleWidget(view, QAccessible::Pane),
      score_(registered<BoardText>(
          view, [view] { return view->score_text(); }, [view] { return view->score_area(); })),
      preview_(registered<BoardText>(
          view, [view] { return view->preview_text(); }, [view] { return view->preview_area(); })),
      board_(registered<BoardTable>(view)),
      announcement_(registered<BoardText>(
          view, [view] { return view->announcement_text(); }, [view] { return view->score_area(); })),
      news_(registered<BoardText>(
          view, [view] { return view->news_text(); }, [view] { return view->score_area(); },
          QAccessible::Notification)),
      parts_{score_, preview_, board_, announcement_, news_}
{
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    // Children come in the order of parts_: score 0, preview 1, board 2, announcement 3, news 4.
    return index >= 0 && index < childCount() ? parts_[static_cast<std::size_t>(index)] : nullptr;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return index_among(parts_, child);
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    // The announcement and the news share the score's area, so a point there finds the score,
    // which comes first in parts_.
    return part_at(parts_, x, y);
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    // Handing focus on to the table lets a screen reader land on the cell under the cursor rather
    // than on the pane.
    return board_->focusChild();
}

void install_board_accessibility()
{
    // The static's initialiser runs only at the first call, so later calls do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(board_view_interface);
        return true;
    }();
    (void)installed;
}

}  // namespace lumbra
