// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <set>
#include <string>

#include "game_record.h"
#include "game_window.h"
#include "input_log.h"

namespace lumbra {

// Keeps the record of the running game. It stands between the engine and
// its window: every call passes on to `window` unchanged, and what the
// window answers is written down, as is every input the engine is told of.
// A record begins when a game lays its first stones and is finished when
// the game is over.
class GameRecorder : public GameWindow, public InputLog {
public:
    GameRecorder(GameWindow& window, int game_version) : window_(window), game_version_(game_version) {}

    // The record so far; empty (no events) before the first game started.
    const GameRecord& record() const { return record_; }
    // The record holds a whole game, from its first stones to its end.
    bool finished() const { return finished_; }
    // A game is being recorded.
    bool recording() const { return recording_; }
    // A game going on is recorded from now on, as if it started here; for
    // a record that was read back and found to end where the game stands.
    void continue_record(GameRecord record);
    // The game goes on unrecorded until the next one starts.
    void stop();

    // --- GameWindow --------------------------------------------------------
    int settings_number(int index) const override;
    bool show_picture(const Square& square, std::string_view name) override;
    bool show_digit(int position, std::string_view name) override;
    void show_cursor(const Square& square) override { window_.show_cursor(square); }
    bool shows_cursors() const override { return window_.shows_cursors(); }
    void play_sound(int sound_nr) override { window_.play_sound(sound_nr); }
    void show_message(std::string_view caption, std::string_view text, MessageIcon icon) override;
    void show_game_over() override;
    void enter_hall_of_fame() override { window_.enter_hall_of_fame(); }
    bool ending() const override { return window_.ending(); }
    std::int64_t clock_seconds() const override;

    // --- InputLog ----------------------------------------------------------
    void game_started(const Spielklasse& game) override;
    void owed_drop() override { add(RecordEntry(RecordEvent::owed_drop)); }
    void clicked(int square_id) override { add(RecordEntry(RecordEvent::click, square_id)); }
    void travel_tick() override { add_tick(RecordEvent::travel_ticks); }
    void highlight_tick() override { add_tick(RecordEvent::highlight_ticks); }
    void new_game() override { add(RecordEntry(RecordEvent::new_game)); }
    void mode_changed() override { add(RecordEntry(RecordEvent::mode_changed)); }
    void redrawn() override { add(RecordEntry(RecordEvent::redrawn)); }

private:
    void add(RecordEntry entry) const;
    void add_tick(RecordEvent run);
    bool picture_answer(std::string_view name, bool shown);

    GameWindow& window_;
    const int game_version_;
    // The window's answers are written while a game is recorded; the record
    // is changed from the const queries of GameWindow too.
    mutable GameRecord record_;
    bool recording_ = false;
    bool finished_ = false;
    // What the record has said so far about the settings and the pictures;
    // only a change is written.
    mutable std::map<int, int> settings_said_;
    std::set<std::string, std::less<>> missing_said_;
};

}  // namespace lumbra
