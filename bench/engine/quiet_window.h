// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game_window.h"

namespace lumbra {

// A window that shows nothing and records nothing.
class QuietWindow : public GameWindow {
public:
    // Index 13 reads as 0 and every other index as 1; no settings file is consulted, so each run
    // of a benchmark sees the same settings.
    int settings_number(int index) const override { return index == 13 ? 0 : 1; }
    bool show_picture(const Square&, std::string_view) override { return true; }
    bool show_digit(int, std::string_view) override { return true; }
    void show_cursor(const Square&) override {}
    void play_sound(int) override {}
    void show_message(std::string_view, std::string_view, MessageIcon) override {}
    // The only state a shown game leaves here: whole games in the engine benchmark compare this
    // count before and after a turn to see that a game has ended.
    void show_game_over() override { ++games_over; }
    void enter_hall_of_fame() override {}
    bool ending() const override { return false; }
    std::int64_t clock_seconds() const override { return clock; }

    // Starts at 1 and only moves when a benchmark advances it, once per turn, so clock_seconds
    // never depends on the wall clock.
    std::int64_t clock = 1;
    int games_over = 0;
};

}  // namespace lumbra
