// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recorded_game.h"

#include "scripted_player.h"

namespace lumbra::engine_test {

// Packs the board, preview, score and turn flags into one comparable value; each preview entry
// folds two fields into one int as color * 8 + joker_type, so color 3 with joker_type 2 becomes
// 26, and `selected` is the selected square's Tag or -1 when no square is selected.
EngineState state_of(const Spielklasse& game)
{
    EngineState state;
    for (int n = 0; n < Kaestchen; ++n) {
        state.codes[n] = game.squares[n].color;
        state.kinds[n] = game.squares[n].joker_type;
    }
    for (int i = 0; i < preview_size; ++i) {
        state.preview[i] = game.preview[i].color * 8 + game.preview[i].joker_type;
    }
    state.score = game.score_display->get_value();
    state.selected = game.selected != nullptr ? game.selected->Tag : -1;
    state.pending_extra = game.pending_extra;
    state.busy = game.busy;
    return state;
}

// Runs one engine input, then keeps a snapshot only while `records` is still empty, so
// `first_game_states` covers the first game alone; the input that ends that game fills `records`
// inside `pass` and adds no snapshot.
void RecordedGames::input(void (*pass)(Spielklasse&, int), int square)
{
    pass(game, square);
    if (records.empty()) {
        first_game_states.push_back(state_of(game));
    }
}

RecordedGames::RecordedGames(const PlayStyle& style)
{
    game.set_input_log(&recorder);
    game.regular_mode = style.regular;
    window.clock = 1'700'000'000 + static_cast<std::int64_t>(style.seed);
    int moves_made = 0;
    // Runs inside show_game_over, so it sees the finished game: it stores the record, final score
    // and move count, then zeroes the count for the next game.
    window.on_game_over = [&] {
        records.push_back(recorder.record());
        final_points.push_back(game.score_display->get_value());
        moves.push_back(moves_made);
        moves_made = 0;
    };
    // The error box of a missing digit stays open for a highlight tick.
    window.on_message = [&] { input([](Spielklasse& g, int) { g.highlight_tick(); }); };
    // The snapshot taken after first_drops is element 0, the state before any player input.
    game.first_drops();
    first_game_states.push_back(state_of(game));

    ScriptedPlayer player(game, style.seed);
    // Indices below Kaestchen are board squares and the rest are preview slots, so Kaestchen + 2
    // clicks preview[2].
    const auto click = [](Spielklasse& g, int n) {
        g.field_clicked(n < Kaestchen ? g.squares[n] : g.preview[n - Kaestchen]);
    };
    const auto travel = [](Spielklasse& g, int) { g.travel_step(); };
    const auto highlight = [](Spielklasse& g, int) { g.highlight_tick(); };
    // Play ends after `style.games` finished games, when no ball can move, or after 20'000 turns,
    // whichever comes first.
    for (int turn = 0; static_cast<int>(records.size()) < style.games && turn < 20'000; ++turn) {
        const auto move = player.choose_move();
        if (!move) {
            break;
        }
        input(click, move->from);
        if (turn % 7 == 0) {
            input(click, Kaestchen + turn % 3);  // a click on the preview does nothing
        }
        input(click, move->to);
        ++moves_made;
        // With idle_ticks the player waits 20 to 32 ticks, because turn % 13 ranges from 0 to 12.
        const int thinking = style.idle_ticks ? 20 + turn % 13 : 0;
        const std::size_t games_before = records.size();
        // Ticks until the board is at rest and the thinking time has passed, at most 1000 ticks,
        // and stops as soon as a game ends; the highlight ticks only on odd ticks, at half the
        // move rate.
        for (int tick = 0; tick < 1000 && records.size() == games_before &&
                           (!player.at_rest() || tick < thinking);
             ++tick) {
            input(travel);
            if (tick % 2 == 1 && records.size() == games_before) {
                input(highlight);
            }
        }
        window.clock += 1 + turn % 3;
        // Flips the cursor setting on turns 10, 50, 90 and so on, then asks the game to redraw its
        // cursors.
        if (style.cursor_setting && turn % 40 == 10) {
            window.settings[13] = 1 - window.settings[13];
            game.update_cursors();
        }
        // The digit picture "lcd0" is absent from turn 6 until turn 16, and the redraw then shows
        // the score again.
        if (style.missing_digit && turn == 6) {
            window.missing.insert("lcd0");
        }
        if (style.missing_digit && turn == 16) {
            window.missing.erase("lcd0");
            game.redraw();
        }
    }
}

}  // namespace lumbra::engine_test
