// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games recorded and replayed through a fresh engine, records that
// were tampered with, and bytes that are no record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "record_player.h"
#include "record_replay.h"
#include "engine_fixture.h"
#include "recorded_game.h"
#include "scripted_player.h"

namespace lumbra::engine_test {
namespace {

// Checks game records from end to end. Games are played by a scripted style, then encoded, decoded
// and replayed, and the replay must match the played game input by input. A game that ends with
// drops still owed, and a game kept over a restart, must replay to their ends. A record that was
// altered after play must be refused by refusal_of with a reason, and bytes that are no record
// must be refused by decode_record. Each case table feeds a parameterised suite whose test names
// are the cases' name fields.
struct RoundTripCase {
    const char* name;
    PlayStyle style;
};

class RecordRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RecordRoundTrip, the_replay_is_the_game_at_every_input)
{
    // RecordedGames plays style.games games and keeps one record, final score and move count per
    // game.
    const RecordedGames played(GetParam().style);
    ASSERT_EQ(played.records.size(), static_cast<std::size_t>(GetParam().style.games));

    for (std::size_t g = 0; g < played.records.size(); ++g) {
        SCOPED_TRACE("game " + std::to_string(g + 1));
        std::string reason;
        // The replay runs on what decoding gives back from the encoded bytes, so the byte format
        // is part of the round trip.
        const auto read = decode_record(encode_record(played.records[g]), reason);
        ASSERT_TRUE(read.has_value()) << reason;
        EXPECT_EQ(*read, played.records[g]);

        std::vector<EngineState> replayed;
        const ReplayOutcome outcome =
            replay_record(*read, [&](const Spielklasse& game) { replayed.push_back(state_of(game)); });
        ASSERT_TRUE(outcome.consistent) << outcome.reason;
        EXPECT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.points, played.final_points[g]);
        EXPECT_EQ(outcome.moves, played.moves[g]);
        EXPECT_EQ(outcome.regular_mode, GetParam().style.regular);
        // An empty string from refusal_of means the record is accepted for the mode and points
        // claimed.
        EXPECT_EQ(refusal_of(outcome, GetParam().style.regular, played.final_points[g]), "");
        // Input-by-input states are kept only for the first game, so only that game is compared
        // state by state.
        if (g == 0) {
            // The input that ended the game comes once more on the replay's
            // side: the recorder stops at the game-over dialog.
            const auto& original = played.first_game_states;
            ASSERT_EQ(replayed.size(), original.size() + 1);
            // mismatch walks original's length only; replayed is one entry longer, so the range
            // fits, and parted.first at original.end() means every played state has an equal at
            // the same index.
            const auto parted = std::mismatch(original.begin(), original.end(), replayed.begin());
            EXPECT_EQ(parted.first, original.end())
                << "the replay parts from the game after input " << parted.first - original.begin();
        }
    }
}

// Fields a case leaves out keep PlayStyle's defaults, so the size check above uses whatever games
// count that default gives.
const RoundTripCase round_trips[] = {
    {"regular_seed_1", {.regular = true, .seed = 1}},
    {"regular_seed_777_two_games", {.regular = true, .seed = 777, .games = 2}},
    {"difficult_seed_3_two_games", {.regular = false, .seed = 3, .games = 2}},
    {"regular_with_a_thinking_player", {.regular = true, .seed = 5, .idle_ticks = true}},
    {"difficult_with_cursor_setting_changes", {.regular = false, .seed = 42, .cursor_setting = true}},
    {"regular_with_a_missing_digit_and_its_error_boxes", {.regular = true, .seed = 9, .missing_digit = true}},
};

INSTANTIATE_TEST_SUITE_P(Engine, RecordRoundTrip, ::testing::ValuesIn(round_trips),
                         [](const auto& info) { return std::string(info.param.name); });

// Played one input at a time, as a window watching a record plays it, the
// record is the replay at every input; the player does not wait for the
// ticks that find nothing to move, and the screen it is given shows the game.
TEST(RecordPlayer, one_input_at_a_time_is_the_replay_and_passes_idle_ticks_at_once)
{
    // The thinking-player style puts runs of idle ticks into the record, which this test needs.
    const RecordedGames played({.regular = true, .seed = 5, .idle_ticks = true});
    const GameRecord& record = played.records.front();
    std::vector<EngineState> replayed;
    // The states from the whole-record replay are the reference the stepped player must reproduce.
    replay_record(record, [&](const Spielklasse& game) { replayed.push_back(state_of(game)); });

    RecordingWindow screen;
    std::vector<EngineState> stepped;
    // The callback fires once per input played, just as the replay's callback does, so the two
    // state lists line up.
    RecordPlayer player(record, &screen, [&](const Spielklasse& game) { stepped.push_back(state_of(game)); });
    std::int64_t waited = 0;
    while (!player.over()) {
        const RecordPlayer::Next next = player.next();
        // end may only come once over() is true; inside the loop it would mean the player stopped
        // early.
        ASSERT_NE(next, RecordPlayer::Next::end);
        // waited counts tick steps, one per next(), while recorded_ticks adds up the ticks each
        // entry carries; one entry of 40 idle ticks adds 1 to waited and 40 to recorded_ticks.
        waited += next == RecordPlayer::Next::travel_tick || next == RecordPlayer::Next::highlight_tick;
        player.play_next();
    }
    EXPECT_EQ(player.next(), RecordPlayer::Next::end);
    // Once the record is used up, play_next reports that there was nothing left to play.
    EXPECT_FALSE(player.play_next());
    EXPECT_TRUE(player.outcome().consistent) << player.outcome().reason;
    EXPECT_TRUE(player.outcome().finished);
    EXPECT_EQ(player.outcome().points, played.final_points.front());
    EXPECT_EQ(stepped, replayed);

    std::int64_t recorded_ticks = 0;
    for (const RecordEntry& entry : record.events) {
        if (entry.event == RecordEvent::travel_ticks || entry.event == RecordEvent::highlight_ticks) {
            recorded_ticks += entry.value;
        }
    }
    // The thinking player's idle ticks played at once.
    EXPECT_LT(waited, recorded_ticks / 2);
    // The score is compared as four zero-padded digits, e.g. 37 becomes "0037"; the 8-byte buffer
    // holds it with room to spare.
    char score[8];
    std::snprintf(score, sizeof score, "%04d", played.final_points.front());
    EXPECT_EQ(screen.digits_shown(), score);
    EXPECT_FALSE(screen.sounds.empty());
    // Watching a record shows no game-over dialog and makes no hall-of-fame entry on the screen
    // window.
    EXPECT_EQ(screen.game_overs, 0);
    EXPECT_EQ(screen.hall_of_fame_entries, 0);
}

// Plays `game` with the scripted player until its game is over: the record
// the recorder finished then, and the points.
std::pair<GameRecord, int> played_to_the_end(RecordingWindow& window, GameRecorder& recorder, Spielklasse& game,
                                             std::uint64_t seed)
{
    // Points of -1 remain when no game over arrives within the turn cap.
    std::pair<GameRecord, int> finished{GameRecord{}, -1};
    // Counting from the window's current total lets the helper start on a window that has already
    // seen a game over, as the owed-drops test does.
    const int games_before = window.game_overs;
    // The handler takes the record and score at the moment of game over, when the recorder must
    // already report it finished.
    window.on_game_over = [&] {
        EXPECT_TRUE(recorder.finished());
        finished = {recorder.record(), game.score_display->get_value()};
    };
    ScriptedPlayer player(game, seed);
    // The turn cap of 5000 ends the loop even if no game over comes.
    for (int turn = 0; window.game_overs == games_before && turn < 5000; ++turn) {
        player.start(*player.choose_move());
        player.settle();
        // The clock moves on between turns, so the recorded clock readings advance.
        window.clock += 2;
    }
    return finished;
}

TEST(RecordedOwedDrops, the_next_game_replays_with_the_stones_the_last_turn_owed)
{
    RecordingWindow window;
    GameRecorder recorder{window, 112};
    Spielklasse game{recorder, 9, 9};
    // The recorder is the engine's window and also its input log, so it sees both what the engine
    // shows and what it is given.
    game.set_input_log(&recorder);
    // 79 stones and five drops due: the second ends the game, three fall
    // onto the next game's board.
    for (int n = 0; n < 79; ++n) {
        game.restore_square(n, no_kind, EngineTest::pattern_colour(n));
    }
    // stone_count is set by hand to the 79 squares just restored.
    game.stone_count = 79;
    game.pending_extra = 3;
    game.drop_turn_stones();
    ASSERT_EQ(window.game_overs, 1);
    ASSERT_EQ(game.count_stones(), 6);

    const auto [record, final_points] = played_to_the_end(window, recorder, game, 11);
    ASSERT_EQ(window.game_overs, 2);
    // Each stone carried over to the next board is one owed_drop entry in the record.
    EXPECT_EQ(std::count(record.events.begin(), record.events.end(), RecordEntry(RecordEvent::owed_drop)), 3);
    // The replay must be accepted as regular mode with the points the game ended on.
    EXPECT_EQ(refusal_of(replay_record(record), true, final_points), "");
}

// The program ends mid-game and a new run takes the kept game over: every
// stone at rest, a new engine's preview. The record goes on across it.
TEST(RecordedRestart, a_game_kept_over_a_restart_replays_to_its_end)
{
    RecordingWindow window;
    GameRecorder recorder{window, 112};
    Spielklasse game{recorder, 9, 9};
    game.set_input_log(&recorder);
    // first_drops starts the board before the scripted player takes its turns.
    game.first_drops();
    ScriptedPlayer player(game, 21);
    for (int turn = 0; turn < 12; ++turn) {
        player.start(*player.choose_move());
        // Ended mid-move: the ball still travels when the program ends.
        for (int tick = 0; tick < (turn == 11 ? 3 : 1000) && !player.at_rest(); ++tick) {
            game.travel_step();
            game.highlight_tick();
        }
        // The clock moves 3 per turn, so each turn's readings differ.
        window.clock += 3;
    }

    RecordingWindow next_window;
    // The new run's clock starts 100 past the old one, as a program started later would.
    next_window.clock = window.clock + 100;
    GameRecorder next_recorder{next_window, 112};
    Spielklasse restarted{next_recorder, 9, 9};
    restarted.set_input_log(&next_recorder);
    // Each of the Kaestchen squares is copied through settled_kind and settled_code, together with
    // the score and owed stones; nothing of the move that was cut off is carried over.
    for (int n = 0; n < Kaestchen; ++n) {
        restarted.restore_square(n, game.settled_kind(n), game.settled_code(n));
    }
    restarted.score_display->set_value(game.score_display->get_value());
    restarted.pending_extra = game.pending_extra;
    GameRecord kept = recorder.record();
    // A restored entry closes the kept part before next_recorder carries on the same record.
    kept.events.emplace_back(RecordEvent::restored);
    next_recorder.continue_record(kept);

    const auto [record, final_points] = played_to_the_end(next_window, next_recorder, restarted, 22);
    ASSERT_EQ(next_window.game_overs, 1);
    EXPECT_EQ(refusal_of(replay_record(record), true, final_points), "");
}

// --- tampered records -----------------------------------------------------

struct TamperCase {
    const char* name;
    // Changes the record, or the points and mode claimed for it.
    std::function<void(GameRecord&, int& points, bool& regular)> tamper;
    // Text that the refusal must contain for the case to pass.
    const char* reason_part;
};

// The index of the n-th event of a kind, n counted from 0.
std::size_t nth(const GameRecord& record, RecordEvent event, int n)
{
    for (std::size_t i = 0; i < record.events.size(); ++i) {
        // n is decremented after the comparison, so n of 0 matches the first event of the kind and
        // n of 2 the third.
        if (record.events[i].event == event && n-- == 0) {
            return i;
        }
    }
    // When there are fewer such events, the result is one past the last index.
    return record.events.size();
}

// The first run of move-timer ticks that carries a ball more than one step
// after the tenth move's target was clicked.
std::size_t travel_of_a_later_move(const GameRecord& record)
{
    // The search starts at the click with index 25, the twenty-sixth click, and takes the first
    // travel_ticks entry worth more than one tick, so one tick can be taken away and at least one
    // tick remains.
    for (std::size_t i = nth(record, RecordEvent::click, 25); i < record.events.size(); ++i) {
        if (record.events[i].event == RecordEvent::travel_ticks && record.events[i].value > 1) {
            return i;
        }
    }
    // When no such entry follows, the result is one past the last index.
    return record.events.size();
}

class TamperedRecord : public ::testing::TestWithParam<TamperCase> {};

TEST_P(TamperedRecord, fails_with_a_reason)
{
    const RecordedGames played({.regular = true, .seed = 2});
    ASSERT_EQ(played.records.size(), 1U);
    GameRecord record = played.records[0];
    int points = played.final_points[0];
    bool regular = true;
    // The untouched record must be accepted first, so a refusal afterwards comes from the
    // tampering alone.
    ASSERT_EQ(refusal_of(replay_record(record), regular, points), "");

    GetParam().tamper(record, points, regular);
    std::string reason;
    // The altered record still encodes and decodes cleanly, so the refusal must come from the
    // replay or the claim and not from the byte format.
    const auto read = decode_record(encode_record(record), reason);
    ASSERT_TRUE(read.has_value()) << reason;
    const std::string refusal = refusal_of(replay_record(*read), regular, points);
    EXPECT_NE(refusal.find(GetParam().reason_part), std::string::npos) << refusal;
}

const TamperCase tamper_cases[] = {
    {"a_click_on_another_square",
     [](GameRecord& r, int&, bool&) {
         // The click moves to the next square number, and the last square wraps round to 0.
         RecordEntry& click = r.events[nth(r, RecordEvent::click, 30)];
         click.value = (click.value + 1) % Kaestchen;
     },
     "record"},
    {"one_move_timer_tick_fewer",
     [](GameRecord& r, int&, bool&) { --r.events[travel_of_a_later_move(r)].value; },
     "does not replay"},
    {"one_second_later",
     [](GameRecord& r, int&, bool&) {
         // From the clock reading with index 40 onward, every reading is one higher, so all later
         // timing is shifted by one.
         for (std::size_t i = nth(r, RecordEvent::clock, 40); i < r.events.size(); ++i) {
             if (r.events[i].event == RecordEvent::clock) {
                 ++r.events[i].value;
             }
         }
     },
     "record"},
    {"more_points_claimed", [](GameRecord&, int& points, bool&) { points += 10; }, "points, not"},
    {"the_other_mode_claimed", [](GameRecord&, int&, bool& regular) { regular = false; }, "regular mode"},
    {"the_end_cut_off",
     [](GameRecord& r, int&, bool&) {
         // Everything from the click with index 100 onward is erased, so the record stops while
         // the game still runs.
         r.events.erase(r.events.begin() + static_cast<std::ptrdiff_t>(nth(r, RecordEvent::click, 100)),
                        r.events.end());
     },
     "before the game is over"},
    {"the_game_over_cut_off", [](GameRecord& r, int&, bool&) { r.events.pop_back(); },
     "the game is over where the record plays on"},
    {"an_extra_clock_reading",
     [](GameRecord& r, int&, bool&) {
         // A clock reading of 5 is inserted just before the click with index 5, where the engine
         // asked for none.
         r.events.insert(r.events.begin() + static_cast<std::ptrdiff_t>(nth(r, RecordEvent::click, 5)),
                         RecordEntry(RecordEvent::clock, 5));
     },
     "clock reading the engine did not ask for"},
    {"a_drop_owed_in_mid_game",
     [](GameRecord& r, int&, bool&) {
         // An owed drop belongs before play begins; here one is inserted just before the click
         // with index 5.
         r.events.insert(r.events.begin() + static_cast<std::ptrdiff_t>(nth(r, RecordEvent::click, 5)),
                         RecordEntry(RecordEvent::owed_drop));
     },
     "owed comes after the game began"},
};

INSTANTIATE_TEST_SUITE_P(Engine, TamperedRecord, ::testing::ValuesIn(tamper_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- bytes that are no record ------------------------------------------------

struct DamageCase {
    const char* name;
    std::function<std::string(std::string)> damage;
    const char* reason_part;
};

class DamagedRecord : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedRecord, is_refused_with_a_reason)
{
    const RecordedGames played({.regular = true, .seed = 1});
    // Each damage function gets the valid encoding of seed 1's first game and returns the bytes to
    // decode.
    const std::string bytes = GetParam().damage(encode_record(played.records.at(0)));
    std::string reason;
    EXPECT_FALSE(decode_record(bytes, reason).has_value());
    EXPECT_NE(reason.find(GetParam().reason_part), std::string::npos) << reason;
}

const DamageCase damage_cases[] = {
    {"empty", [](std::string) { return std::string(); }, "not a game record"},
    {"another_file", [](std::string) { return std::string("<html>"); }, "not a game record"},
    {"a_newer_format", [](std::string b) { b[4] = 2; return b; }, "newer format"},
    {"a_header_cut_short", [](std::string b) { return b.substr(0, 9); }, "header is damaged"},
    {"three_jokers_in_the_preview",
     [](std::string b) {
         // The same two bytes are written at each of three offset pairs, so three preview entries
         // read the same.
         for (const std::size_t at : {7U, 9U, 11U}) {
             b[at] = 8;
             b[at + 1] = 1;
         }
         return b;
     },
     "preview no game can have"},
    {"a_byte_of_the_events_changed", [](std::string b) { b[b.size() / 2] ^= 0x20; return b; }, "damaged"},
    {"the_events_cut_short", [](std::string b) { return b.substr(0, b.size() - 9); }, "damaged or cut short"},
    {"too_long", [](std::string b) { return b + std::string(most_record_bytes, 'x'); }, "longer than"},
    {"an_unknown_event", [](std::string b) { return b.substr(0, 14) + pack_events("\x01\xf7"); },
     "unknown event 247"},
    {"too_many_ticks",
     [](std::string b) { return b.substr(0, 14) + pack_events(std::string(70'000, '\xbf')); },
     "ticks"},
};

INSTANTIATE_TEST_SUITE_P(Engine, DamagedRecord, ::testing::ValuesIn(damage_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra::engine_test
