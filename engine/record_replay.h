// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game_record.h"
#include "record_player.h"

namespace lumbra {

// Plays `record` through a fresh engine whose window answers from the
// record, and checks every answer against what the engine asks for.
ReplayOutcome replay_record(const GameRecord& record, const ReplayStep& after_input = {});

// Why the replay does not prove a finished game of `regular_mode` with
// exactly `points`; empty when it does.
std::string refusal_of(const ReplayOutcome& outcome, bool regular_mode, int points);

}  // namespace lumbra
