// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spiel.h"

namespace lumbra {

Spielklasse::Spielklasse(GameWindow& window, int columns, int rows) : window(window)
{
    sound_on = settings_flag(2);
    preview_pos = 0;
    for (int i = 0; i < preview_size; ++i) {
        preview_colors[i] = random.below(colour_count) + 1;
        Square& square = preview[i];
        square.game = this;
        square.clickable = false;
        square.Tag = i;
        set_preview(preview_colors[i], no_kind);
    }
    regular_mode = settings_flag(6);
    for (int n = 0; n < Kaestchen; ++n) {
        Square& square = squares[n];
        square.game = this;
        square.clickable = true;
        square.Tag = n;
    }
    busy = false;
    stone_count = 0;
    board_width = columns;
    board_height = rows;
    selected = nullptr;
    preview_pos = 0;
    grow_pos = 0;
    grow_slots.fill(0);
    path.push(0);
    score_display = std::make_unique<lcd>(window, 0, 4, 3, 3, 30, 45);
    pending_extra = 0;
}

int Spielklasse::count_stones() const
{
    int count = 0;
    for (const Square& square : squares) {
        count += square.color != empty_code ? 1 : 0;
    }
    return count;
}

bool Spielklasse::is_special(int field) const
{
    return is_special_code(code_at(field));
}

int Spielklasse::settled_code(int field) const
{
    const int code = code_at(field);
    return code == empty_code || is_vanishing(field) ? empty_code : rest_code(code);
}

int Spielklasse::settled_kind(int field) const
{
    return settled_code(field) == empty_code ? no_kind : squares[field].joker_type;
}

void Spielklasse::restore_square(int field, int kind, int stone)
{
    // The kind first, so that a special stone shows the picture of its kind;
    // the stone is stored even when the library lacks its picture, so that
    // the game keeps it.
    squares[field].joker_type = kind;
    squares[field].color = stone;
    set_field(field, stone);
}

void Spielklasse::seed_random(std::uint32_t seed)
{
    random.seed(seed);
}

// Any integer but 0 is on. The number is the settings store's own reading,
// so the engine and the menu never disagree about a line.
bool Spielklasse::settings_flag(int line) const
{
    return window.settings_number(line) != 0;
}

}  // namespace lumbra
