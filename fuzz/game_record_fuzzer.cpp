// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// A game record as anyone may have written it: it is read or refused with a
// reason, what is read is written and read back the same, and its replay
// ends, consistent or with a reason, within the record's bounds. An input
// that does not start as a record is taken as the unpacked events of one,
// so that the replay sees far more than the few inputs that survive zlib.

#include "fuzz_support.h"
#include "game_record.h"
#include "record_replay.h"

#include <string>

namespace {

using lumbra::fuzz::require;

// A header of a regular game with a preview of three colours.
constexpr char header[] = {'L', 'M', 'R', 'C', 1, 112, 1, 1, 0, 2, 0, 3, 0, 0};

std::string as_record(std::string_view events)
{
    return std::string(header, sizeof header) + lumbra::pack_events(events);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string bytes = input.starts_with("LMRC") ? std::string(input) : as_record(input);
    std::string reason;
    const auto record = lumbra::decode_record(bytes, reason);
    if (!record) {
        require(!reason.empty(), "a refused record says why");
        return 0;
    }
    std::string again_reason;
    const auto again = lumbra::decode_record(lumbra::encode_record(*record), again_reason);
    require(again.has_value() && *again == *record, "a record written again reads back the same");

    const lumbra::ReplayOutcome outcome = lumbra::replay_record(*record);
    require(outcome.consistent || !outcome.reason.empty(), "a replay that parts says where");
    require(!outcome.finished || outcome.points >= 0, "a finished game has points");
    return 0;
}
