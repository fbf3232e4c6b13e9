// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game_record.h"
#include "game_window.h"

namespace lumbra {

class Spielklasse;

// What playing a record gave.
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

// Called after every input the player passed in, every tick of a run too,
// with the engine as that input left it.
using ReplayStep = std::function<void(const Spielklasse&)>;

// Plays a record into a fresh engine one input at a time, as the window
// passed them in, and answers the engine from the record: the clock, the
// settings, the missing pictures and the dialogs. An input the engine does
// not ask for where the record holds it, or the other way round, ends the
// playing with the reason.
class RecordPlayer : private GameWindow {
public:
    // What comes next: a tick of one of the two timers that changes the
    // game, something else that plays at once (a click, a tick that
    // changes nothing), or nothing more.
    enum class Next { travel_tick, highlight_tick, at_once, end };

    // `shown`, when given, shows the game as it plays: its pictures and
    // sounds. Its answers are not asked for.
    explicit RecordPlayer(const GameRecord& record, GameScreen* shown = nullptr, ReplayStep after_input = {});
    ~RecordPlayer() override;
    RecordPlayer(const RecordPlayer&) = delete;
    RecordPlayer& operator=(const RecordPlayer&) = delete;

    // The engine the record plays in, its preview laid. A record that
    // goes on after the program restarted changes it at that input.
    Spielklasse& game() const { return *game_; }

    // Runs `show` on the engine for a window that shows it anew (its
    // widgets made, every picture drawn): the engine is told every picture
    // is there, and nothing is taken from the record.
    void show_anew(const std::function<void(Spielklasse&)>& show);

    Next next() const;
    // Plays the next input: the game's first stones, one tick of a run or
    // one other input. False once there is nothing more to play.
    bool play_next();
    // The record has been played to its end, or as far as it agrees with
    // the engine.
    bool over() const { return over_; }
    // Complete once over().
    const ReplayOutcome& outcome() const { return outcome_; }

private:
    // --- GameWindow: answers from the record -------------------------------
    int settings_number(int index) const override;
    bool show_picture(const Square& square, std::string_view name) override;
    bool show_digit(int position, std::string_view name) override;
    // The board of a watched record takes no clicks: no cursors to show.
    void show_cursor(const Square&) override {}
    bool shows_cursors() const override { return false; }
    void play_sound(int sound_nr) override;
    void show_message(std::string_view caption, std::string_view text, MessageIcon icon) override;
    void show_game_over() override;
    void enter_hall_of_fame() override {}
    bool ending() const override { return finished_; }
    std::int64_t clock_seconds() const override;

    const RecordEntry* entry_at(std::size_t at) const;
    const RecordEntry* peek() const { return entry_at(at_); }
    [[noreturn]] void diverge(const std::string& what) const;
    void take_state(const RecordEntry& entry) const;
    // The next event must be `dialog`; otherwise the replay parts.
    void take_dialog(RecordEvent dialog, const char* otherwise);
    bool picture_shown(std::string_view name);
    // Takes the events up to and including the next input and plays it;
    // at depth 0 a run of ticks plays one tick. False when the record has
    // no more, or (inside an error box) the box closed.
    bool play_one(int depth);
    void play_tick(bool travel);
    void pass_in(const RecordEntry& entry);
    void step();
    void restart();
    void finish();
    bool travel_is_idle() const;
    bool highlight_is_idle() const;

    const GameRecord& record_;
    GameScreen* shown_;
    ReplayStep after_input_;
    std::unique_ptr<Spielklasse> game_;
    // The constructor of the engine asks before the record begins.
    bool setting_up_ = true;
    bool showing_anew_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool inputs_begun_ = false;
    bool over_ = false;
    int depth_ = 0;
    // The ticks still to play of the run of the timer `run_` begun last.
    std::int64_t run_left_ = 0;
    RecordEvent run_ = RecordEvent::travel_ticks;
    // The const queries of GameWindow read on in the record.
    mutable std::size_t at_ = 0;
    mutable std::map<int, int> settings_;
    mutable std::set<std::string, std::less<>> missing_;
    mutable ReplayOutcome outcome_;
};

}  // namespace lumbra
