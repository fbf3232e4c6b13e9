// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record_replay.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "spiel.h"

namespace lumbra {
namespace {

// Error boxes inside error boxes, each opened by an input inside the one
// before; a real game never comes near.
constexpr int deepest_dialog = 8;
constexpr int sound_line = 2;
constexpr int mode_line = 6;

// The record and the engine parted: the engine asked for what the record
// does not hold where it stands.
struct Divergence : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The window of the replayed engine: its answers come from the record, its
// pictures and sounds go nowhere.
class Replay : public GameWindow {
public:
    Replay(const GameRecord& record, const ReplayStep& after_input)
        : record_(record), after_input_(after_input)
    {
    }

    ReplayOutcome run();

    int settings_number(int index) const override;
    bool show_picture(const Square&, std::string_view name) override { return picture_shown(name); }
    bool show_digit(int, std::string_view name) override { return picture_shown(name); }
    void show_cursor(const Square&) override {}
    bool shows_cursors() const override { return false; }
    void play_sound(int) override {}
    void show_message(std::string_view caption, std::string_view text, MessageIcon icon) override;
    void show_game_over() override;
    void enter_hall_of_fame() override {}
    bool ending() const override { return finished_; }
    std::int64_t clock_seconds() const override;

private:
    const RecordEntry* next() const { return at_ < record_.events.size() ? &record_.events[at_] : nullptr; }
    [[noreturn]] void diverge(const std::string& what) const;
    void take_state(const RecordEntry& entry) const;
    // The next event must be `dialog`; otherwise the replay parts.
    void take_dialog(RecordEvent dialog, const char* otherwise);
    bool picture_shown(std::string_view name);
    void run_inputs(int depth);
    void pass_in(const RecordEntry& entry);
    void step();
    void restart();
    bool travel_is_idle() const;
    bool highlight_is_idle() const;

    const GameRecord& record_;
    const ReplayStep& after_input_;
    std::unique_ptr<Spielklasse> game_;
    // The constructor of the engine asks before the record begins.
    bool setting_up_ = true;
    bool finished_ = false;
    bool inputs_begun_ = false;
    int depth_ = 0;
    // The const queries of GameWindow read on in the record.
    mutable std::size_t at_ = 0;
    mutable std::map<int, int> settings_;
    mutable std::set<std::string, std::less<>> missing_;
    mutable ReplayOutcome outcome_;
};

void Replay::diverge(const std::string& what) const
{
    throw Divergence(what + " (event " + std::to_string(at_) + " of " +
                     std::to_string(record_.events.size()) + ")");
}

void Replay::take_state(const RecordEntry& entry) const
{
    if (entry.event == RecordEvent::setting) {
        settings_[static_cast<int>(entry.value)] = static_cast<int>(entry.number);
    } else if (entry.event == RecordEvent::picture_missing) {
        missing_.insert(entry.name);
    } else {
        missing_.erase(entry.name);
    }
}

int Replay::settings_number(int index) const
{
    if (setting_up_) {
        return index == mode_line ? record_.regular_mode : index == sound_line;
    }
    const RecordEntry* said = next();
    if (said != nullptr && said->event == RecordEvent::setting && said->value == index) {
        take_state(*said);
        ++at_;
    }
    const auto known = settings_.find(index);
    if (known != settings_.end()) {
        return known->second;
    }
    if (finished_) {
        return 0;
    }
    diverge("the engine reads settings line " + std::to_string(index) + ", which the record never gave");
}

bool Replay::picture_shown(std::string_view name)
{
    const RecordEntry* said = next();
    if (!setting_up_ && said != nullptr &&
        (said->event == RecordEvent::picture_missing || said->event == RecordEvent::picture_present) &&
        said->name == name) {
        take_state(*said);
        ++at_;
    }
    return !missing_.contains(name);
}

std::int64_t Replay::clock_seconds() const
{
    if (finished_) {
        return outcome_.last_second.value_or(0);
    }
    const RecordEntry* said = next();
    if (said == nullptr || said->event != RecordEvent::clock) {
        diverge("the engine reads the clock where the record holds none");
    }
    ++at_;
    if (!outcome_.first_second) {
        outcome_.first_second = said->value;
    }
    outcome_.last_second = said->value;
    return said->value;
}

void Replay::take_dialog(RecordEvent dialog, const char* otherwise)
{
    const RecordEntry* said = next();
    if (said == nullptr || said->event != dialog) {
        diverge(otherwise);
    }
    ++at_;
}

void Replay::show_message(std::string_view, std::string_view, MessageIcon)
{
    if (finished_) {
        return;
    }
    take_dialog(RecordEvent::message_shown, "the engine shows an error box that the record does not");
    if (depth_ == deepest_dialog) {
        diverge("error boxes nested deeper than " + std::to_string(deepest_dialog));
    }
    ++depth_;
    run_inputs(depth_);
    --depth_;
}

void Replay::show_game_over()
{
    if (finished_) {
        return;
    }
    take_dialog(RecordEvent::game_over, "the game is over where the record plays on");
    finished_ = true;
    outcome_.finished = true;
    outcome_.points = game_->score_display->get_value();
}

// What a program that ends and starts again keeps of the game: every stone
// at rest (a vanishing one gone), the score and the stones still owed; the
// new run's engine draws its own first preview, as at every start.
void Replay::restart()
{
    setting_up_ = true;
    auto restarted = std::make_unique<Spielklasse>(*this, board_columns, board_rows);
    for (int n = 0; n < Kaestchen; ++n) {
        restarted->restore_square(n, game_->settled_kind(n), game_->settled_code(n));
    }
    restarted->score_display->set_value(game_->score_display->get_value());
    restarted->pending_extra = game_->pending_extra;
    setting_up_ = false;
    game_ = std::move(restarted);
}

void Replay::step()
{
    if (after_input_) {
        after_input_(*game_);
    }
}

// A move-timer tick while no ball travels changes nothing but cursors.
bool Replay::travel_is_idle() const
{
    return !game_->busy;
}

// So does a highlight tick with nothing selected, growing or vanishing.
bool Replay::highlight_is_idle() const
{
    if (game_->selected != nullptr || !game_->vanish_queue.is_empty() ||
        game_->squares[0].color >= growth_code(1)) {
        return false;
    }
    for (int i = 1; i <= grow_slot_count; ++i) {
        if (game_->grow_slots[i] != 0) {
            return false;
        }
    }
    return true;
}

void Replay::pass_in(const RecordEntry& entry)
{
    Spielklasse& game = *game_;
    switch (entry.event) {
    case RecordEvent::click: {
        const bool was_busy = game.busy;
        const auto id = static_cast<int>(entry.value);
        game.field_clicked(id < Kaestchen ? game.squares[id] : game.preview[id - Kaestchen]);
        outcome_.moves += !was_busy && game.busy ? 1 : 0;
        step();
        break;
    }
    case RecordEvent::travel_ticks:
    case RecordEvent::highlight_ticks: {
        const bool travel = entry.event == RecordEvent::travel_ticks;
        for (std::int64_t i = 0; i < entry.value && !finished_; ++i) {
            if (travel && !travel_is_idle()) {
                game.travel_step();
            } else if (!travel && !highlight_is_idle()) {
                game.highlight_tick();
            }
            step();
        }
        break;
    }
    case RecordEvent::owed_drop:
        if (inputs_begun_) {
            diverge("a drop the last game owed comes after the game began");
        }
        game.drop_stone();
        step();
        return;
    case RecordEvent::new_game:
        game.end_game();
        step();
        break;
    case RecordEvent::mode_changed:
        game.change_mode();
        step();
        break;
    case RecordEvent::redrawn:
        game.redraw();
        break;
    case RecordEvent::restored:
        if (depth_ > 0) {
            diverge("the program restarts while an error box shows");
        }
        restart();
        step();
        break;
    default:
        break;
    }
    inputs_begun_ = true;
}

void Replay::run_inputs(int depth)
{
    while (!finished_) {
        const RecordEntry* entry = next();
        if (entry == nullptr) {
            if (depth > 0) {
                diverge("the record ends while an error box shows");
            }
            return;
        }
        ++at_;
        switch (entry->event) {
        case RecordEvent::setting:
        case RecordEvent::picture_missing:
        case RecordEvent::picture_present:
            take_state(*entry);
            break;
        case RecordEvent::dialog_closed:
            if (depth == 0) {
                diverge("the record closes an error box that did not show");
            }
            return;
        case RecordEvent::clock:
            diverge("the record holds a clock reading the engine did not ask for");
        case RecordEvent::message_shown:
            diverge("the record shows an error box the engine did not show");
        case RecordEvent::game_over:
            diverge("the record ends the game where the engine plays on");
        default:
            pass_in(*entry);
        }
    }
}

ReplayOutcome Replay::run()
{
    outcome_.regular_mode = record_.regular_mode;
    try {
        game_ = std::make_unique<Spielklasse>(*this, board_columns, board_rows);
        for (int i = 0; i < preview_size; ++i) {
            game_->preview_pos = i;
            game_->set_preview(record_.preview_colours[i], record_.preview_kinds[i]);
        }
        game_->preview_pos = record_.preview_pos;
        setting_up_ = false;
        game_->first_drops();
        step();
        run_inputs(0);
        if (at_ < record_.events.size()) {
            diverge("the record goes on after the game's end");
        }
        outcome_.consistent = true;
        if (!finished_) {
            outcome_.points = game_->score_display->get_value();
        }
    } catch (const Divergence& divergence) {
        outcome_.reason = divergence.what();
        if (!finished_ && game_ != nullptr) {
            outcome_.points = game_->score_display->get_value();
        }
    }
    return outcome_;
}

}  // namespace

ReplayOutcome replay_record(const GameRecord& record, const ReplayStep& after_input)
{
    return Replay(record, after_input).run();
}

std::string refusal_of(const ReplayOutcome& outcome, bool regular_mode, int points)
{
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
