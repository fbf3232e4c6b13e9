// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record_player.h"

#include <stdexcept>
#include <utility>

#include "spiel.h"

namespace lumbra {
namespace {

// Error boxes inside error boxes, each opened by an input inside the one
// before; a real game never comes near.
constexpr int deepest_dialog = 8;
// While setting up, settings_number answers without the record: the mode line from the record's
// regular_mode, the sound line with 1 and every other line with 0.
constexpr int sound_line = 2;
constexpr int mode_line = 6;

// The record and the engine parted: the engine asked for what the record
// does not hold where it stands.
struct Divergence : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Entries that only change what the replay knows of settings and pictures; next() skips them when
// it looks for the coming input.
bool is_state(RecordEvent event)
{
    return event == RecordEvent::setting || event == RecordEvent::picture_missing ||
           event == RecordEvent::picture_present;
}

bool is_ticks(RecordEvent event)
{
    return event == RecordEvent::travel_ticks || event == RecordEvent::highlight_ticks;
}

}  // namespace

RecordPlayer::RecordPlayer(const GameRecord& record, GameScreen* shown, ReplayStep after_input)
    : record_(record), shown_(shown), after_input_(std::move(after_input))
{
    // The engine is built with this player as its window, so every setting, picture, clock reading
    // and dialog it asks for is answered from the record.
    outcome_.regular_mode = record_.regular_mode;
    game_ = std::make_unique<Spielklasse>(static_cast<GameWindow&>(*this), board_columns, board_rows);
    // set_preview fills the slot preview_pos names, so each slot is chosen before it is filled,
    // and the recorded position is put back afterwards.
    for (int i = 0; i < preview_size; ++i) {
        game_->preview_pos = i;
        game_->set_preview(record_.preview_colours[i], record_.preview_kinds[i]);
    }
    game_->preview_pos = record_.preview_pos;
    setting_up_ = false;
}

RecordPlayer::~RecordPlayer() = default;

const RecordEntry* RecordPlayer::entry_at(std::size_t at) const
{
    return at < record_.events.size() ? &record_.events[at] : nullptr;
}

void RecordPlayer::diverge(const std::string& what) const
{
    // The throw leaves through every engine call up to play_next; at_ may already stand past the
    // entry that failed.
    throw Divergence(what + " (event " + std::to_string(at_) + " of " +
                     std::to_string(record_.events.size()) + ")");
}

void RecordPlayer::take_state(const RecordEntry& entry) const
{
    if (entry.event == RecordEvent::setting) {
        // A setting entry carries the line in value and its number in number; an entry that is
        // neither a setting nor picture_missing counts as picture_present.
        settings_[static_cast<int>(entry.value)] = static_cast<int>(entry.number);
    } else if (entry.event == RecordEvent::picture_missing) {
        missing_.insert(entry.name);
    } else {
        missing_.erase(entry.name);
    }
}

int RecordPlayer::settings_number(int index) const
{
    if (setting_up_) {
        return index == mode_line ? record_.regular_mode : index == sound_line;
    }
    const RecordEntry* said = peek();
    // A setting entry is taken only when it names this very line; otherwise the last value said
    // for the line answers, since only changes are written.
    if (said != nullptr && said->event == RecordEvent::setting && said->value == index) {
        take_state(*said);
        ++at_;
    }
    const auto known = settings_.find(index);
    if (known != settings_.end()) {
        return known->second;
    }
    // After the game is over the record holds no more, so an unknown line reads as 0, as the
    // settings store reads an empty line.
    if (finished_) {
        return 0;
    }
    diverge("the engine reads settings line " + std::to_string(index) + ", which the record never gave");
}

bool RecordPlayer::picture_shown(std::string_view name)
{
    // While everything is shown anew, pictures count as present and no entry is taken, so the
    // show_anew callback cannot shift the record.
    if (showing_anew_) {
        return true;
    }
    const RecordEntry* said = peek();
    if (!setting_up_ && said != nullptr &&
        (said->event == RecordEvent::picture_missing || said->event == RecordEvent::picture_present) &&
        said->name == name) {
        take_state(*said);
        ++at_;
    }
    // A picture once said to be missing stays missing for every later show until a picture_present
    // entry for it comes.
    return !missing_.contains(name);
}

bool RecordPlayer::show_picture(const Square& square, std::string_view name)
{
    if (shown_ != nullptr) {
        shown_->show_picture(square, name);
    }
    return picture_shown(name);
}

bool RecordPlayer::show_digit(int position, std::string_view name)
{
    if (shown_ != nullptr) {
        shown_->show_digit(position, name);
    }
    return picture_shown(name);
}

void RecordPlayer::play_sound(int sound_nr)
{
    if (shown_ != nullptr) {
        shown_->play_sound(sound_nr);
    }
}

std::int64_t RecordPlayer::clock_seconds() const
{
    if (finished_) {
        // A finished replay reads no more entries and repeats the last second seen, or 0 if the
        // clock was never read.
        return outcome_.last_second.value_or(0);
    }
    const RecordEntry* said = peek();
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

void RecordPlayer::take_dialog(RecordEvent dialog, const char* otherwise)
{
    const RecordEntry* said = peek();
    if (said == nullptr || said->event != dialog) {
        diverge(otherwise);
    }
    ++at_;
}

// The inputs that came while the box showed play at once, before the
// engine goes on from the box.
void RecordPlayer::show_message(std::string_view, std::string_view, MessageIcon)
{
    if (finished_) {
        return;
    }
    take_dialog(RecordEvent::message_shown, "the engine shows an error box that the record does not");
    // With deepest_dialog 8, boxes nest up to eight deep; a ninth diverges before it plays
    // anything.
    if (depth_ == deepest_dialog) {
        diverge("error boxes nested deeper than " + std::to_string(deepest_dialog));
    }
    ++depth_;
    // Inside a box play_one plays every input, tick runs whole, until a dialog_closed entry makes
    // it return false.
    while (play_one(depth_)) {
    }
    --depth_;
}

void RecordPlayer::show_game_over()
{
    if (finished_) {
        return;
    }
    take_dialog(RecordEvent::game_over, "the game is over where the record plays on");
    // Ending the run of ticks left keeps play_one from playing ticks past the game's end; the
    // points are the score the display shows now.
    finished_ = true;
    run_left_ = 0;
    outcome_.finished = true;
    outcome_.points = game_->score_display->get_value();
}

// What a program that ends and starts again keeps of the game: every stone
// at rest (a vanishing one gone), the score and the stones still owed; the
// new run's engine draws its own first preview, as at every start.
void RecordPlayer::restart()
{
    // setting_up_ keeps the new engine's settings and picture reads from taking record entries
    // while it is built and filled.
    setting_up_ = true;
    auto restarted = std::make_unique<Spielklasse>(static_cast<GameWindow&>(*this), board_columns, board_rows);
    for (int n = 0; n < Kaestchen; ++n) {
        restarted->restore_square(n, game_->settled_kind(n), game_->settled_code(n));
    }
    restarted->score_display->set_value(game_->score_display->get_value());
    restarted->pending_extra = game_->pending_extra;
    setting_up_ = false;
    game_ = std::move(restarted);
}

void RecordPlayer::step()
{
    if (after_input_) {
        after_input_(*game_);
    }
}

// A move-timer tick while no ball travels (none picked, or the board busy
// with a vanishing row) changes nothing but cursors.
bool RecordPlayer::travel_is_idle() const
{
    return !game_->busy || game_->path.is_empty() || game_->selected == nullptr;
}

// So does a highlight tick with nothing selected, growing or vanishing.
bool RecordPlayer::highlight_is_idle() const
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

void RecordPlayer::play_tick(bool travel)
{
    // An idle tick is not passed to the engine, since it would change only cursors, yet it still
    // counts as an input and still reaches after_input_.
    if (travel && !travel_is_idle()) {
        game_->travel_step();
    } else if (!travel && !highlight_is_idle()) {
        game_->highlight_tick();
    }
    inputs_begun_ = true;
    step();
}

void RecordPlayer::pass_in(const RecordEntry& entry)
{
    Spielklasse& game = *game_;
    switch (entry.event) {
    case RecordEvent::click: {
        const bool was_busy = game.busy;
        const auto id = static_cast<int>(entry.value);
        // Ids below Kaestchen are board squares, the rest preview squares: 81..83 give preview
        // 0..2.
        game.field_clicked(id < Kaestchen ? game.squares[id] : game.preview[id - Kaestchen]);
        // A move is counted when a click turns an idle board busy, that is when a ball sets off.
        outcome_.moves += !was_busy && game.busy ? 1 : 0;
        step();
        break;
    }
    case RecordEvent::owed_drop:
        // An owed drop must come before any other input; it returns without setting inputs_begun_,
        // so several owed drops may follow one another.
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

bool RecordPlayer::play_one(int depth)
{
    // At depth 0 a tick run plays one tick per call, so the caller can pace the ticks by the
    // timer.
    if (depth == 0 && run_left_ > 0) {
        --run_left_;
        play_tick(run_ == RecordEvent::travel_ticks);
        return true;
    }
    while (!finished_) {
        const RecordEntry* entry = peek();
        if (entry == nullptr) {
            if (depth > 0) {
                diverge("the record ends while an error box shows");
            }
            return false;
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
            return false;
        // Clock readings, boxes and the game's end are taken only by the engine's own calls;
        // diverge throws, so no case falls through.
        case RecordEvent::clock:
            diverge("the record holds a clock reading the engine did not ask for");
        case RecordEvent::message_shown:
            diverge("the record shows an error box the engine did not show");
        case RecordEvent::game_over:
            diverge("the record ends the game where the engine plays on");
        case RecordEvent::travel_ticks:
        case RecordEvent::highlight_ticks:
            if (depth == 0) {
                // One tick now, the rest of the run one at a time.
                run_ = entry->event;
                run_left_ = entry->value;
                // With a run of 3, run_left_ becomes 3 and the recursive call plays one tick,
                // leaving 2 for later calls.
                return run_left_ <= 0 || play_one(0);
            }
            // Inside a box the whole run plays at once, stopping if the game ends on the way.
            for (std::int64_t i = 0; i < entry->value && !finished_; ++i) {
                play_tick(entry->event == RecordEvent::travel_ticks);
            }
            return true;
        default:
            pass_in(*entry);
            return true;
        }
    }
    return false;
}

void RecordPlayer::finish()
{
    // Entries left after the game's end make the replay diverge; otherwise it is marked
    // consistent.
    if (at_ < record_.events.size()) {
        diverge("the record goes on after the game's end");
    }
    outcome_.consistent = true;
    if (!finished_) {
        outcome_.points = game_->score_display->get_value();
    }
    over_ = true;
}

void RecordPlayer::show_anew(const std::function<void(Spielklasse&)>& show)
{
    // std::exchange keeps the old setting_up_ so the callback's reads take no entries and the
    // state comes back as it was, even when called during setup.
    const bool setting_up = std::exchange(setting_up_, true);
    showing_anew_ = true;
    show(*game_);
    showing_anew_ = false;
    setting_up_ = setting_up;
}

RecordPlayer::Next RecordPlayer::next() const
{
    if (over_) {
        return Next::end;
    }
    if (!started_ || finished_) {
        return Next::at_once;
    }
    RecordEvent coming = run_;
    if (run_left_ == 0) {
        std::size_t at = at_;
        // With no run under way it looks past state entries to the next input; only a tick run can
        // make the caller wait.
        while (entry_at(at) != nullptr && is_state(entry_at(at)->event)) {
            ++at;
        }
        if (entry_at(at) == nullptr || !is_ticks(entry_at(at)->event)) {
            return Next::at_once;
        }
        coming = entry_at(at)->event;
    }
    if (coming == RecordEvent::travel_ticks) {
        return travel_is_idle() ? Next::at_once : Next::travel_tick;
    }
    return highlight_is_idle() ? Next::at_once : Next::highlight_tick;
}

bool RecordPlayer::play_next()
{
    if (over_) {
        return false;
    }
    try {
        // The first call lays the game's first stones; each later call plays one input, and the
        // record's end finishes the replay.
        if (!started_) {
            started_ = true;
            game_->first_drops();
            step();
        } else if (!play_one(0)) {
            finish();
            return false;
        }
        if (finished_) {
            finish();
        }
    } catch (const Divergence& divergence) {
        // A divergence ends the replay: its message becomes the reason, and a game not over keeps
        // the score it reached.
        outcome_.reason = divergence.what();
        if (!finished_) {
            outcome_.points = game_->score_display->get_value();
        }
        over_ = true;
        return false;
    }
    return true;
}

}  // namespace lumbra
