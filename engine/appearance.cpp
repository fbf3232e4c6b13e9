// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Every change of a square's picture goes through set_field and set_preview.

#include "assertion.h"
#include "pictures.h"
#include "spiel.h"

namespace lumbra {

bool Spielklasse::set_field(int field, int color)
{
    LUMBRA_ASSERT((0<=field)&&(Kaestchen>field)&&(0<=color)&&(89>=color));
    Square& square = squares[field];
    const std::string_view underlay = question_underlay(color, square.joker_type);
    const std::string_view name = board_picture(color, square.joker_type);
    if ((!underlay.empty() && !window.show_picture(square, underlay)) ||
        (!name.empty() && !window.show_picture(square, name))) {
        report_missing_picture(window);
        return false;
    }
    if (color == empty_code) {
        square.joker_type = no_kind;
    }
    square.color = color;
    return true;
}

void Spielklasse::set_preview(int color, int joker_type)
{
    show_preview(preview_pos, color, joker_type);
    preview_pos = (preview_pos + 1) % preview_size;
}

void Spielklasse::show_preview(int position, int color, int joker_type)
{
    LUMBRA_ASSERT(0<=color);
    Square& square = preview[position];
    square.color = color;
    preview_colors[position] = color;
    if (color < special_stone) {
        square.joker_type = no_kind;
    } else if (color == special_stone) {
        LUMBRA_ASSERT(joker_type!=0);
        square.joker_type = joker_type;
    }
    const std::string_view name = preview_picture(color, square.joker_type);
    // A missing picture must not stop the preview ring: the stone is recorded
    // and the next preview square is still the one to fill.
    if (!name.empty() && !window.show_picture(square, name)) {
        report_missing_picture(window);
    }
}

void Spielklasse::redraw()
{
    if (input_log_ != nullptr) {
        input_log_->redrawn();
    }
    for (int n = 0; n < Kaestchen; ++n) {
        set_field(n, code_at(n));
    }
    for (int i = 0; i < preview_size; ++i) {
        show_preview(i, preview[i].color, preview[i].joker_type);
    }
    score_display->redraw();
}

}  // namespace lumbra
