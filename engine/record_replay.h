// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game_record.h"

namespace lumbra {

class Spielklasse;

// What replaying a record gave.
struct ReplayOutcome {
    // The engine asked for exactly the answers the record holds, in their
    // order; otherwise `reason` says where they parted.
    bool consistent = false;
    std::string reason;
    // The record ends where the game ended; `points` is then its score.
    bool finished = false;
    bool regular_mode = true;
    int moves = 0;   // clicks that sent a ball on its way
    int points = 0;  // the score at the end, or where the replay stopped
    // The first and the last clock reading of the game, when it read one.
    std::optional<std::int64_t> first_second;
    std::optional<std::int64_t> last_second;
};

// Called after every input the replay passed in, every tick of a run too,
// with the engine as that input left it.
using ReplayStep = std::function<void(const Spielklasse&)>;

// Plays `record` through a fresh engine whose window answers from the
// record, and checks every answer against what the engine asks for.
ReplayOutcome replay_record(const GameRecord& record, const ReplayStep& after_input = {});

// Why the replay does not prove a finished game of `regular_mode` with
// exactly `points`; empty when it does.
std::string refusal_of(const ReplayOutcome& outcome, bool regular_mode, int points);

}  // namespace lumbra
