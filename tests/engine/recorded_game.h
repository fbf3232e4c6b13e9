// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game_record.h"
#include "game_recorder.h"
#include "recording_window.h"
#include "spiel.h"

namespace lumbra::engine_test {

// What a replay must give back after every input: every square, the
// preview, the score and the turn's bookkeeping.
struct EngineState {
    std::array<int, Kaestchen> codes{};
    std::array<int, Kaestchen> kinds{};
    std::array<int, preview_size> preview{};
    int score = 0;
    int selected = -1;
    int pending_extra = 0;
    bool busy = false;

    bool operator==(const EngineState&) const = default;
};
EngineState state_of(const Spielklasse& game);

// How a scripted game is played beside its moves.
struct PlayStyle {
    bool regular = true;
    std::uint64_t seed = 1;
    int games = 1;                  // games played to their end
    bool idle_ticks = false;        // the player thinks between moves, the timers tick on
    bool cursor_setting = false;    // the standard cursor is ticked and unticked mid-game
    bool missing_digit = false;     // a score digit goes missing for a while
};

// A game played by the engine tests' scripted player on a recording window,
// through a recorder: the finished records and the state after each input
// of the first game.
class RecordedGames {
public:
    explicit RecordedGames(const PlayStyle& style);

    RecordingWindow window;
    GameRecorder recorder{window, 112};
    Spielklasse game{recorder, 9, 9};
    std::vector<GameRecord> records;
    std::vector<int> final_points;
    std::vector<int> moves;
    std::vector<EngineState> first_game_states;

private:
    void input(void (*pass)(Spielklasse&, int), int square = 0);
};

}  // namespace lumbra::engine_test
