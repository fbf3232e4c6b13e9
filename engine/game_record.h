// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The record of one game: the state a new game starts from and, in order,
// every input the window passed in and every answer it gave the engine.
// doc/game-record-format.md describes the bytes for other programs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumbra {

// What happened, in the order the engine met it.
enum class RecordEvent : std::uint8_t {
    click,            // value: board square 0..80, or preview square 0..2 as 81..83
    travel_ticks,     // value: that many ticks of the move timer in a row
    highlight_ticks,  // value: that many ticks of the highlight timer in a row
    clock,            // value: the clock's answer in seconds
    owed_drop,        // a drop the old game's last turn still owed
    new_game,         // "New": the game ends
    mode_changed,     // the other mode was chosen
    redrawn,          // every picture shown again
    setting,          // settings line `value` now reads `number`
    picture_missing,  // the library lacks picture `name` from now on
    picture_present,  // the library has picture `name` again
    message_shown,    // an error box opened; inputs until dialog_closed came while it showed
    dialog_closed,
    game_over,        // the game is over: the last event of a finished record
    restored,         // the program ended and a new run took the game over, at rest
};

struct RecordEntry {
    explicit RecordEntry(RecordEvent event, std::int64_t value = 0, std::int64_t number = 0,
                         std::string name = {})
        : event(event), value(value), number(number), name(std::move(name))
    {
    }

    RecordEvent event;
    std::int64_t value = 0;
    std::int64_t number = 0;
    std::string name;

    bool operator==(const RecordEntry&) const = default;
};

struct GameRecord {
    // The newest format this program reads and the one it writes.
    static constexpr int current_format = 1;

    int game_version = 0;  // the program's version x 100, for the people who read it
    bool regular_mode = true;
    // The preview as the game found it: the colour (1..7, 8 special) and
    // the kind of each preview square, and the square that drops first.
    std::array<int, 3> preview_colours{1, 1, 1};
    std::array<int, 3> preview_kinds{};
    int preview_pos = 0;
    std::vector<RecordEntry> events;

    bool operator==(const GameRecord&) const = default;
};

// Bounds that keep reading and replaying short, whoever wrote the bytes.
inline constexpr std::size_t most_record_bytes = 64 * 1024;
inline constexpr std::size_t most_unpacked_bytes = 4 * 1024 * 1024;
inline constexpr std::int64_t most_record_ticks = 2'000'000;
inline constexpr std::size_t most_record_events = 500'000;

// The bytes of `record`: a short header, then its events, compressed.
std::string encode_record(const GameRecord& record);

// Events as the body of a record holds them before packing, packed: for
// tests and fuzzing that write events byte by byte.
std::string pack_events(std::string_view unpacked);

// Whether `bytes` begin as a record of a format newer than this program
// reads, which decode_record() refuses.
bool is_newer_format(std::string_view bytes);

// The record in `bytes`, or nothing with the reason in `reason`: a record
// of a newer format, a damaged one, or one past the bounds above.
std::optional<GameRecord> decode_record(std::string_view bytes, std::string& reason);

}  // namespace lumbra
