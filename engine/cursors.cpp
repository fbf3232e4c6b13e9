// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The mouse cursor of each board square tells what a click there would do.

#include "spiel.h"

namespace lumbra {
namespace {

constexpr int standard_arrow = 0;
constexpr int plain_hand = 1;     // "pickhand"
constexpr int picking_hand = 2;   // "pickhand2"
constexpr int no_hand = 3;        // "nohand"
constexpr int standard_cursor_line = 13;

}  // namespace

void Spielklasse::update_cursors()
{
    // The setting is read whether or not cursors are shown, so that a game
    // asks its window the same questions, and a record holds the same
    // answers, in a replay as in the window.
    const bool standard_cursor = settings_flag(standard_cursor_line);
    if (!window.shows_cursors()) {
        return;
    }
    for (Square& square : squares) {
        apply_cursor(square, standard_cursor);
    }
}

void Spielklasse::apply_cursor(Square& square, bool standard_cursor)
{
    const bool empty = square.color == empty_code;
    int cursor = plain_hand;
    if (standard_cursor) {
        cursor = standard_arrow;
    } else if (!busy && selected != nullptr && empty) {
        cursor = square.reachable ? picking_hand : no_hand;
    } else if (!busy && selected == nullptr && !empty) {
        cursor = picking_hand;
    }
    if (cursor != square.cursor) {
        square.cursor = cursor;
        window.show_cursor(square);
    }
}

}  // namespace lumbra
