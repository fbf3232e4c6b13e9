// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "game_window.h"

#include <string_view>
#include <vector>

// The names of the pictures every graphics library holds for the stones, the
// empty square and the score digits.

namespace lumbra {

// The picture of board code `code` (0..89) on a square of special kind
// `joker_type`; empty for code 89, which names no picture.
std::string_view board_picture(int code, int joker_type);

// A question ball at a bounce or rest code first shows the joker frame and
// then its own over it; this is that joker frame, empty for every other
// stone.
std::string_view question_underlay(int code, int joker_type);

// The picture of preview code `code` (0..8) of kind `joker_type`; empty when
// the code shows nothing (codes above 8, a special stone of kind 4).
std::string_view preview_picture(int code, int joker_type);

// "lcd0".."lcd9".
std::string_view digit_picture(int digit);

// Every name above that a board square may show, each once: "empty" and the
// 114 stone frames. With the ten digits these are the pictures the rules
// ask a graphics library for.
std::vector<std::string_view> square_picture_names();

// Tells the player that the library in use lacks a picture the game needs
// now; returns when the box is closed.
void report_missing_picture(GameWindow& window);

}  // namespace lumbra
