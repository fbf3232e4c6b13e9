// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include <array>
#include <functional>

#include "main_window_layout.h"

namespace lumbra {

class BoardView;
class BoardTable;

// A part of the board view that has no widget of its own but is read out
// as one: the score, the preview, the table of squares and its cells, and
// the line that announces what happened. Screen readers find it through
// the board view's accessible interface.
class BoardPart : public QAccessibleInterface {
public:
    BoardPart(BoardView* view, QAccessible::Role role);

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override;

protected:
    BoardView* view() const { return view_.data(); }

private:
    QPointer<BoardView> view_;
    QAccessible::Role role_;
};

// A text part: its name comes from the view each time it is read.
class BoardText : public BoardPart {
public:
    BoardText(BoardView* view, std::function<QString()> name, std::function<QRect()> bounds,
              QAccessible::Role role = QAccessible::StaticText);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;

private:
    std::function<QString()> name_;
    std::function<QRect()> bounds_;
};

// One board square as a cell of the 9 x 9 table.
class BoardCell : public BoardPart, public QAccessibleTableCellInterface {
public:
    BoardCell(BoardView* view, BoardTable* table, int square);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    BoardTable* table_;
    int square_;
};

// The 81 board squares as a table of 9 rows and 9 columns.
class BoardTable : public BoardPart, public QAccessibleTableInterface {
public:
    explicit BoardTable(BoardView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return main_window_layout::board_squares; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return main_window_layout::columns; }
    int rowCount() const override { return main_window_layout::rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    std::array<BoardCell*, main_window_layout::board_squares> cells_{};
};

// The board view as a screen reader sees it: the score, the preview, the
// board table, the announcement line and the news, instead of its many
// pictures. The news is a notification, which Orca speaks whenever it
// shows; Qt before 6.8 has no other way to have a screen reader say
// something.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardView* view);

    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return static_cast<int>(parts_.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    BoardText* score() const { return score_; }
    BoardText* announcement() const { return announcement_; }
    BoardText* news() const { return news_; }
    BoardTable* board() const { return board_; }

private:
    BoardText* score_;
    BoardText* preview_;
    BoardTable* board_;
    BoardText* announcement_;
    BoardText* news_;
    std::array<QAccessibleInterface*, 5> parts_;
};

// Lets Qt find BoardAccessible for every board view.
void install_board_accessibility();

}  // namespace lumbra
