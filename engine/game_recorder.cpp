// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_recorder.h"

#include "spiel.h"

namespace lumbra {

// Starts a fresh record from the game's mode and preview and forgets what was told before, so the
// first setting read and the first missing picture are written again.
void GameRecorder::game_started(const Spielklasse& game)
{
    record_ = GameRecord{};
    record_.game_version = game_version_;
    record_.regular_mode = game.regular_mode;
    for (int i = 0; i < preview_size; ++i) {
        record_.preview_colours[i] = game.preview[i].color;
        record_.preview_kinds[i] = game.preview[i].joker_type;
    }
    record_.preview_pos = game.preview_pos;
    settings_said_.clear();
    missing_said_.clear();
    recording_ = true;
    finished_ = false;
}

// Replays the record's setting and picture events into settings_said_ and missing_said_, so that
// recording goes on writing only the changes since the record's end.
void GameRecorder::continue_record(GameRecord record)
{
    record_ = std::move(record);
    settings_said_.clear();
    missing_said_.clear();
    for (const RecordEntry& entry : record_.events) {
        if (entry.event == RecordEvent::setting) {
            settings_said_[static_cast<int>(entry.value)] = static_cast<int>(entry.number);
        } else if (entry.event == RecordEvent::picture_missing) {
            missing_said_.insert(entry.name);
        } else if (entry.event == RecordEvent::picture_present) {
            missing_said_.erase(entry.name);
        }
    }
    recording_ = true;
    finished_ = false;
}

void GameRecorder::stop()
{
    recording_ = false;
    finished_ = false;
    record_ = GameRecord{};
}

// An entry is dropped unless recording; a const method appends here, so record_ must be mutable.
void GameRecorder::add(RecordEntry entry) const
{
    if (recording_) {
        record_.events.push_back(std::move(entry));
    }
}

// Lengthens the last entry when it is a run of the same kind, so ten ticks in a row become one
// entry of value 10.
void GameRecorder::add_tick(RecordEvent run)
{
    if (recording_ && !record_.events.empty() && record_.events.back().event == run) {
        ++record_.events.back().value;
        return;
    }
    add(RecordEntry(run, 1));
}

int GameRecorder::settings_number(int index) const
{
    // The window is asked every time, but a setting event is written only when its answer differs
    // from the last one recorded for that line.
    const int number = window_.settings_number(index);
    if (recording_) {
        const auto said = settings_said_.find(index);
        if (said == settings_said_.end() || said->second != number) {
            settings_said_[index] = number;
            add(RecordEntry(RecordEvent::setting, index, number));
        }
    }
    return number;
}

bool GameRecorder::picture_answer(std::string_view name, bool shown)
{
    const auto said = missing_said_.find(name);
    const bool said_missing = said != missing_said_.end();
    // Writes an event only when the answer flips what the record last said about name: shown while
    // said missing gives picture_present, not shown while not said missing gives picture_missing.
    if (recording_ && shown == said_missing) {
        if (shown) {
            missing_said_.erase(said);
        } else {
            missing_said_.emplace(name);
        }
        add(RecordEntry(shown ? RecordEvent::picture_present : RecordEvent::picture_missing, 0, 0,
                        std::string(name)));
    }
    return shown;
}

bool GameRecorder::show_picture(const Square& square, std::string_view name)
{
    return picture_answer(name, window_.show_picture(square, name));
}

bool GameRecorder::show_digit(int position, std::string_view name)
{
    return picture_answer(name, window_.show_digit(position, name));
}

void GameRecorder::show_message(std::string_view caption, std::string_view text, MessageIcon icon)
{
    // The two events bracket the message box, so a replay knows which inputs came while it was
    // open.
    add(RecordEntry(RecordEvent::message_shown));
    window_.show_message(caption, text, icon);
    add(RecordEntry(RecordEvent::dialog_closed));
}

void GameRecorder::show_game_over()
{
    // game_over is added while still recording; recording then stops with finished_ set, which
    // stop() would clear.
    add(RecordEntry(RecordEvent::game_over));
    if (recording_) {
        recording_ = false;
        finished_ = true;
    }
    window_.show_game_over();
}

std::int64_t GameRecorder::clock_seconds() const
{
    const std::int64_t seconds = window_.clock_seconds();
    // Every answer is recorded, so a replay can give back the same seconds.
    add(RecordEntry(RecordEvent::clock, seconds));
    return seconds;
}

}  // namespace lumbra
