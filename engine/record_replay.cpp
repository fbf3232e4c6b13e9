// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record_replay.h"

namespace lumbra {

// Plays with no screen shown: play_next() returns false once the record is played out or has
// parted from the engine, so the returned outcome is complete.
ReplayOutcome replay_record(const GameRecord& record, const ReplayStep& after_input)
{
    RecordPlayer player(record, nullptr, after_input);
    while (player.play_next()) {
    }
    return player.outcome();
}

std::string refusal_of(const ReplayOutcome& outcome, bool regular_mode, int points)
{
    // The checks run in this order and the first failure is returned. For example, a finished,
    // consistent regular game of 120 points checked against 100 yields "made 120 points, not 100".
    if (!outcome.consistent) {
        return "the record does not replay: " + outcome.reason;
    }
    if (!outcome.finished) {
        return "the record stops before the game is over";
    }
    if (outcome.regular_mode != regular_mode) {
        return std::string("the record is of a game in ") +
               (outcome.regular_mode ? "regular" : "difficult") + " mode";
    }
    if (outcome.points != points) {
        return "the recorded game made " + std::to_string(outcome.points) + " points, not " +
               std::to_string(points);
    }
    return {};
}

}  // namespace lumbra
