// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of a game, the start of the next, and the developer's mirror.

#include <functional>
#include <ostream>
#include <set>

#include "engine_fixture.h"

namespace lumbra::engine_test {
namespace {

// Adds a click helper to the engine fixture so a test can hand a square to the game by its index.
class EndGame : public EngineTest {
protected:
    void click(int n) { game.field_clicked(game.squares[n]); }
};

TEST_F(EndGame, shows_the_dialogs_with_the_old_score_and_starts_a_new_game)
{
    fill_without_rows(40);
    game.score_display->set_value(57);
    game.pending_extra = 2;
    int score_seen = -1;
    int hall_of_fame_before = -1;
    // The hook runs while the game-over dialog shows. It records 57 and 0 there, so the dialog
    // sees the old score before the hall-of-fame entry is made and before the board is reset.
    window.on_game_over = [&] {
        score_seen = game.score_display->get_value();
        hall_of_fame_before = window.hall_of_fame_entries;
    };

    // end_game returns true when the game really ends. The row test below shows it returns false
    // when a row among the recent drops keeps the game going.
    EXPECT_TRUE(game.end_game());

    EXPECT_EQ(score_seen, 57);
    EXPECT_EQ(hall_of_fame_before, 0);  // the game-over dialog comes first
    EXPECT_EQ(window.hall_of_fame_entries, 1);
    EXPECT_EQ(game.score_display->get_value(), 0);
    EXPECT_EQ(window.digits_shown(), "0000");
    // The new game starts with three stones, and stone_count agrees with the recount.
    // pending_extra is cleared, and grow_pos ends at 3.
    EXPECT_EQ(game.count_stones(), 3);
    EXPECT_EQ(game.stone_count, 3);
    EXPECT_EQ(game.pending_extra, 0);
    EXPECT_EQ(game.grow_pos, 3);
    EXPECT_EQ(window.sounds.back(), 1);
}

TEST_F(EndGame, the_new_game_starts_with_the_stones_of_the_preview)
{
    // The three preview colours 2, 4 and 6 are set from position 0. The new game's stones then
    // take them in order, in grow slots 1 to 3.
    game.preview_pos = 0;
    game.set_preview(2, no_kind);
    game.set_preview(4, no_kind);
    game.set_preview(6, no_kind);
    game.end_game();
    EXPECT_EQ(game.squares[game.grow_slots[1]].color, growth_code(2));
    EXPECT_EQ(game.squares[game.grow_slots[2]].color, growth_code(4));
    EXPECT_EQ(game.squares[game.grow_slots[3]].color, growth_code(6));
}

TEST_F(EndGame, keeps_the_mode_and_the_sound)
{
    game.regular_mode = false;
    game.sound_on = false;
    game.end_game();
    EXPECT_FALSE(game.regular_mode);
    EXPECT_FALSE(game.sound_on);
}

TEST_F(EndGame, a_row_among_the_recent_drops_lets_the_game_go_on)
{
    setup({"RRRRR....", "G........"});
    game.stone_count = game.count_stones();
    // Entering square 4, the fifth red stone of the top row, in grow slot 5 makes it count as a
    // recent drop. end_game then finds the row, scores its 3 points and does not end the game.
    game.grow_slots[5] = 4;
    EXPECT_FALSE(game.end_game());
    EXPECT_EQ(window.game_overs, 0);
    EXPECT_EQ(game.score_display->get_value(), 3);
    finish_vanishing();
    EXPECT_EQ(rows(2), (std::vector<std::string>{".........", "G........"}));
}

TEST_F(EndGame, ends_a_travel_so_that_the_next_click_counts)
{
    setup({"R........"});
    // Selects the red stone on square 0 and sends it toward square 8. Two travel steps leave it
    // mid-path, with the game busy.
    click(0);
    click(8);
    game.travel_step();
    game.travel_step();
    ASSERT_TRUE(game.busy);

    game.end_game();

    EXPECT_FALSE(game.busy);
    EXPECT_TRUE(game.path.is_empty());
    EXPECT_EQ(game.selected, nullptr);
    // A travel step after end_game must not move anything on the new board, so the stone count
    // stays at 3. Clicking a new stone must still select it.
    game.travel_step();
    EXPECT_EQ(game.count_stones(), 3);
    const int stone = game.grow_slots[1];
    click(stone);
    EXPECT_EQ(game.selected, &game.squares[stone]);
}

TEST_F(EndGame, a_travel_is_over_before_the_dialogs_show)
{
    setup({"R........"});
    click(0);
    click(8);
    game.travel_step();
    // The modal dialog runs the hook. Twenty travel steps inside it must neither add a second game
    // over nor change the three new stones.
    window.on_game_over = [&] {
        // The move timer keeps ticking behind the modal dialog.
        for (int i = 0; i < 20; ++i) {
            game.travel_step();
        }
    };
    game.end_game();
    EXPECT_EQ(window.game_overs, 1);
    EXPECT_EQ(game.count_stones(), 3);
}

TEST_F(EndGame, ends_a_vanishing_so_that_it_spares_the_new_stones)
{
    fill_without_rows(60);
    setup({"RRRRr...."});
    game.stone_count = game.count_stones();
    ASSERT_TRUE(game.check_lines(marked));
    // One vanish step leaves the row half gone when the game ends. The later steps must not remove
    // any of the three new stones or award the row's points to the new game.
    game.vanish_step();

    game.end_game();

    EXPECT_FALSE(game.busy);
    EXPECT_TRUE(game.vanish_queue.is_empty());
    finish_vanishing();
    for (int i = 0; i < 5; ++i) {
        game.vanish_step();
        game.grow_step();
    }
    EXPECT_EQ(game.count_stones(), 3);
    EXPECT_EQ(game.stone_count, 3);
    EXPECT_EQ(game.score_display->get_value(), 0);
}

// A row whose points are counted is gone when the game-over dialog shows:
// the final board never shows, keeps or brings back its stones, dynamite's
// swept balls included.
TEST_F(EndGame, the_final_board_holds_no_stone_of_a_row_that_scored)
{
    setup({"RRRRd....", ".........", "R...G...."});
    ASSERT_TRUE(game.check_lines(marked));
    game.vanish_step();
    std::vector<std::string> final_board;
    std::vector<int> settled;
    window.on_game_over = [&] {
        final_board = rows(3);
        for (int n = 0; n < 27; ++n) {
            // Packs each square's settled code and kind as code * 10 + kind, so one vector
            // compares both. The green stone at (2, 4) gives 20, which is code 2 and kind 0. Every
            // other square, including the swept red stone at (2, 0), gives 0.
            settled.push_back(game.settled_code(n) * 10 + game.settled_kind(n));
        }
    };
    ASSERT_TRUE(game.end_game());
    EXPECT_EQ(final_board, (std::vector<std::string>{".........", ".........", "....G...."}));
    std::vector<int> expected(27, 0);
    expected[at(2, 4)] = 20;
    EXPECT_EQ(settled, expected);
}

TEST_F(EndGame, stones_a_turn_still_owes_drop_onto_the_new_board)
{
    fill_without_rows(79);
    game.pending_extra = 3;
    // With 2 + 3 = 5 drops owed, the first fills the 80th square and the second ends the game. The
    // other three land on the new board beside its own three stones, making six.
    game.drop_turn_stones();  // 2 + 3: one fills the 80th square, one ends the game
    EXPECT_EQ(window.game_overs, 1);
    EXPECT_EQ(game.count_stones(), 6);
}

TEST_F(EndGame, a_game_ends_when_a_drop_is_due_on_80_stones)
{
    fill_without_rows(80);
    game.drop_turn_stones();
    EXPECT_EQ(window.game_overs, 1);
    EXPECT_EQ(window.hall_of_fame_entries, 1);
}

// 79 stones and two free squares, each of which completes a red row, so the
// turn's first drop clears five squares wherever it lands. The second drop
// then counts 80 occupied squares, the vanishing ones among them.
struct FullBoardCase {
    // The case's name, also used as the test name.
    const char* name;
    // The two empty squares. Either one completes a row of five with four of the red squares.
    std::array<int, 2> free;
    // Eight red squares, four in line with each free square. In the first case, (8, 3) to (8, 6)
    // meet (8, 7), and (4, 8) to (7, 8) meet (8, 8).
    std::array<int, 8> red;
};

// Not built on the engine fixture, because each clock needs its own window and game.
class FullBoardDrop : public ::testing::TestWithParam<FullBoardCase> {};

TEST_P(FullBoardDrop, a_drop_that_completes_a_row_saves_the_game_the_next_drop_would_end)
{
    const FullBoardCase& c = GetParam();
    // Several clocks, so that the first drop lands on each free square.
    std::set<int> landed;
    // Twelve clocks, 1000 to 1011, each with a fresh game.
    for (std::int64_t clock = 1000; clock < 1012; ++clock) {
        SCOPED_TRACE("clock " + std::to_string(clock));
        RecordingWindow window;
        window.clock = clock;
        Spielklasse game{window, 9, 9};
        for (int n = 0; n < Kaestchen; ++n) {
            game.squares[n].color = EngineTest::pattern_colour(n);
        }
        for (const int n : c.free) {
            game.squares[n].color = empty_code;
        }
        for (const int n : c.red) {
            game.squares[n].color = 1;
        }
        game.stone_count = game.count_stones();
        // 81 squares minus the two free ones leaves 79.
        ASSERT_EQ(game.stone_count, 79);
        game.preview_pos = 0;
        // Every preview stone is colour 1. Whichever free square the first drop takes, it
        // completes a red row.
        for (int i = 0; i < preview_size; ++i) {
            game.set_preview(1, no_kind);
        }

        game.drop_turn_stones();

        EXPECT_EQ(window.game_overs, 0);
        EXPECT_EQ(game.score_display->get_value(), 3);  // scored once
        for (const int n : c.free) {
            // A free square found occupied after the turn is recorded. Across all clocks, both
            // free squares must turn up.
            if (game.squares[n].color != empty_code) {
                landed.insert(n);
            }
        }
    }
    EXPECT_EQ(landed.size(), 2u);
}

const FullBoardCase full_board_cases[] = {
    {"free_squares_at_the_bottom_right", {at(8, 7), at(8, 8)},
     {at(8, 3), at(8, 4), at(8, 5), at(8, 6), at(4, 8), at(5, 8), at(6, 8), at(7, 8)}},
    {"free_squares_at_the_top_left_square_0_among_them", {at(0, 0), at(0, 1)},
     {at(1, 0), at(2, 0), at(3, 0), at(4, 0), at(1, 1), at(2, 1), at(3, 1), at(4, 1)}},
};

INSTANTIATE_TEST_SUITE_P(EndGame, FullBoardDrop, ::testing::ValuesIn(full_board_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the end of a game leaves on the board must stay as it is while the
// game-over and hall-of-fame dialogs show: the highlight timer ticks on
// behind them.
struct FrozenCase {
    const char* name;
    // Sets up the moving stones on top of the 60-stone board before end_game runs.
    void (*prepare)(Spielklasse&);
};

// Reuses the EndGame fixture with a parameter, so each case runs on the same board.
class BehindTheDialogs : public EndGame, public ::testing::WithParamInterface<FrozenCase> {};

TEST_P(BehindTheDialogs, no_stone_of_the_old_game_changes_its_picture)
{
    fill_without_rows(60);
    GetParam().prepare(game);
    std::vector<std::size_t> shown_before;
    std::vector<std::size_t> shown_after;
    window.on_game_over = [&] {
        // Counts the pictures drawn for every square at the moment the dialog shows.
        for (const Square& square : game.squares) {
            shown_before.push_back(window.pictures_of(square).size());
        }
        // Twelve rounds of bounce, grow and vanish steps stand in for the timers ticking behind
        // the dialog. Equal picture counts afterward mean no square was redrawn.
        for (int i = 0; i < 12; ++i) {
            game.bounce_selected();
            game.grow_step();
            game.vanish_step();
        }
        for (const Square& square : game.squares) {
            shown_after.push_back(window.pictures_of(square).size());
        }
    };
    ASSERT_TRUE(game.end_game());
    EXPECT_EQ(shown_after, shown_before);
}

const FrozenCase frozen_cases[] = {
    {"a_stone_growing_on_square_0",
     [](Spielklasse& game) { game.place_stone(0, 2); }},
    {"a_stone_vanishing_on_square_0",
     [](Spielklasse& game) {
         for (const int n : {0, 1, 2, 3, 4}) {
             game.squares[n].color = 1;
         }
         // Five colour-1 stones on squares 0 to 4 form a row. check_lines(0) sets it vanishing.
         game.check_lines(0);
         // Every slot holds a stone at rest, so square 0 is no recent drop.
         for (int i = 1; i <= 20; ++i) {
             game.grow_slots[i] = 20 + i;
         }
     }},
    {"stones_growing_in_their_slots",
     [](Spielklasse& game) {
         // Two stones placed at once, so both are growing when the game ends.
         game.place_stone(70, 3);
         game.place_stone(71, 4);
     }},
};

INSTANTIATE_TEST_SUITE_P(EndGame, BehindTheDialogs, ::testing::ValuesIn(frozen_cases),
                         [](const auto& info) { return std::string(info.param.name); });

class Mirror : public EngineTest {};

TEST_F(Mirror, an_even_count_swaps_the_left_and_right_columns)
{
    setup({"RG..B.YKP",
           "D...L...."});
    game.stone_count = 8;
    // An even count of 8 swaps the block of columns 0 to 3 with columns 5 to 8, and column 4
    // stays. "RG..B.YKP" becomes ".YKP" + "B" + "RG..".
    game.mirror_board(0);
    EXPECT_EQ(rows(2), (std::vector<std::string>{".YKPBRG..", "....LD..."}));
    // The joker type travels with its stone, so the dynamite moves from (1, 0) to (1, 5).
    EXPECT_EQ(game.squares[at(1, 5)].joker_type, dynamite);
    EXPECT_EQ(game.squares[at(1, 0)].joker_type, no_kind);
}

TEST_F(Mirror, an_odd_count_swaps_the_top_and_bottom_rows_and_checks_the_middle)
{
    setup({"R........",
           ".........",
           ".........",
           ".........",
           "....GGGG.",
           ".........",
           ".........",
           ".........",
           "........G"});
    game.squares[at(8, 8)].joker_type = no_kind;
    game.stone_count = 5;
    game.mirror_board(0);
    // An odd count of 5 swaps rows 0 to 3 with rows 5 to 8, and row 4 stays. The red stone moves
    // from (0, 0) to (5, 0), and the green one from (8, 8) to (3, 8).
    EXPECT_EQ(game.squares[at(5, 0)].color, 1);
    EXPECT_EQ(game.squares[at(3, 8)].color, 2);
    EXPECT_EQ(game.squares[at(0, 0)].color, empty_code);
    EXPECT_EQ(game.score_display->get_value(), 0);  // no row in the middle row
}

// The program ends (a logout) while one of the end-of-game dialogs is open.
struct EndingBehind {
    // Printed by PrintTo and used as the test name.
    const char* name;
    // The window hook that sets program_ending, which chooses the dialog the program ends behind.
    std::function<void()> RecordingWindow::*hook;
    // Ending at the game-over dialog makes no entry. Ending at the name question still makes one.
    int hall_of_fame_entries;
};

// Lets gtest print the case by its name rather than as raw bytes.
void PrintTo(const EndingBehind& ending, std::ostream* out) { *out << ending.name; }

class ProgramEndingAtGameOver : public EngineTest, public testing::WithParamInterface<EndingBehind> {};

TEST_P(ProgramEndingAtGameOver, asks_nothing_more_and_keeps_the_final_board)
{
    fill_without_rows(80);
    game.stone_count = 80;
    game.score_display->set_value(57);
    // Taken before end_game, because the final board must survive the program ending unchanged.
    const std::vector<std::string> final_board = rows(9);
    window.*GetParam().hook = [&] { window.program_ending = true; };

    EXPECT_TRUE(game.end_game());
    // The turn's other drops find the board as full as before.
    game.drop_turn_stones();

    EXPECT_EQ(window.game_overs, 1);
    EXPECT_EQ(window.hall_of_fame_entries, GetParam().hall_of_fame_entries);
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(rows(9), final_board);
    // The score stays at 57 because no new game was started.
    EXPECT_EQ(game.score_display->get_value(), 57);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ProgramEndingAtGameOver,
    testing::Values(EndingBehind{"game_over_dialog", &RecordingWindow::on_game_over, 0},
                    EndingBehind{"name_question", &RecordingWindow::on_hall_of_fame, 1}),
    [](const testing::TestParamInfo<EndingBehind>& info) { return info.param.name; });

}  // namespace
}  // namespace lumbra::engine_test
