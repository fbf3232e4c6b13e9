// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a game and the start of the next, and the developer's mirror.

#include "spiel.h"

namespace lumbra {

bool Spielklasse::end_game()
{
    if (input_log_ != nullptr) {
        input_log_->new_game();
    }
    return finish_game(regular_mode);
}

bool Spielklasse::change_mode()
{
    if (input_log_ != nullptr) {
        input_log_->mode_changed();
    }
    return finish_game(!regular_mode);
}

void Spielklasse::score_entered()
{
    if (end_ == GameEnd::over) {
        end_ = GameEnd::score_entered;
    }
}

bool Spielklasse::finish_game(bool next_regular_mode)
{
    // A recent drop may complete a row now, or may have completed one earlier
    // in this turn (its stones still vanish, and still count as occupied for
    // the drop that called us); then the game goes on. Every slot is tested,
    // even after one found a row; the vanishing row is not scored again.
    bool row_found = drop_row_vanishing;
    for (int i = 1; i <= grow_slot_count; ++i) {
        row_found = check_lines(grow_slots[i]) || row_found;
    }
    if (row_found) {
        return false;
    }
    clear_reachable();
    grow_pos = 0;
    grow_slots.fill(0);
    // The old game stops moving before its dialogs show: no ball travels on,
    // no vanishing runs on into the new board, and no stone changes its
    // picture while the player looks at the final board.
    stop_animations();
    end_ = GameEnd::over;
    // The program may end behind either dialog (a logout, say). Then nothing
    // more is asked and no new board is laid: the board stays as the ending
    // program saved it, so that its next start brings this game back and
    // offers the score when it ends, unless the score is in the hall of
    // fame already (final_score_entered()); then nothing of it is kept.
    if (!window.ending()) {
        window.show_game_over();
    }
    if (!window.ending()) {
        window.enter_hall_of_fame();
    }
    if (window.ending()) {
        return true;
    }
    end_ = GameEnd::none;
    // The new game is the first of the new mode: its drops and special-stone
    // odds already follow it.
    regular_mode = next_regular_mode;
    stone_count = 0;
    selected = nullptr;
    pending_extra = 0;
    score_display->set_value(0);
    for (int n = 0; n < Kaestchen; ++n) {
        set_field(n, empty_code);
    }
    first_drops();
    window.play_sound(1);
    return true;
}

void Spielklasse::stop_animations()
{
    path.make_empty();
    // A stone whose points are counted goes at once; it is never shown,
    // kept or restored as a ball again.
    while (!vanish_queue.is_empty()) {
        set_field(vanish_queue.item(1), empty_code);
        vanish_queue.pop();
    }
    vanishing.fill(false);
    drop_row_vanishing = false;
    selected = nullptr;
    busy = false;
}

void Spielklasse::exchange_squares(int a, int b)
{
    const int kept_kind = squares[a].joker_type;
    const int kept_code = code_at(a);
    squares[a].joker_type = squares[b].joker_type;
    set_field(a, code_at(b));
    squares[b].joker_type = kept_kind;
    set_field(b, kept_code);
}

int Spielklasse::mirror_board([[maybe_unused]] int index)
{
    if (stone_count % 2 == 0) {
        // Each row's four left stones change places with its four right ones.
        for (int row = 0; row < board_rows; ++row) {
            for (int column = 0; column < 4; ++column) {
                exchange_squares(row * board_columns + column, row * board_columns + column + 5);
            }
        }
        for (int n = 4; n < Kaestchen; n += board_columns) {
            check_lines(n);
        }
    } else {
        // The top four rows change places with the bottom four.
        for (int i = 0; i < 4 * board_columns; ++i) {
            exchange_squares(i, i + 5 * board_columns);
        }
        for (int n = 4 * board_columns; n < 5 * board_columns; ++n) {
            check_lines(n);
        }
    }
    return 0;
}

}  // namespace lumbra
