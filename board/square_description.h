// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace lumbra {

struct Square;

// What a sighted player sees on a square, in words: "empty", "red ball",
// "joker", "dynamite", "question ball".
QString stone_description(const Square& square);

// Where a board square stands: "row 3, column 5", counted from 1.
QString square_position_name(const Square& square);

// A board square as a screen reader names it: its row and column counted
// from 1, what lies on it, and with a ball picked up whether that ball is
// this one ("selected") or can travel here ("reachable", "out of reach").
QString board_square_name(const Square& square);

}  // namespace lumbra
