// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The three steps of a highlight tick: bounce, growth and one vanishing pass.

#include "engine_fixture.h"

namespace lumbra::engine_test {
namespace {

// A fixture that adds a helper running the window's three per-tick steps.
class Animation : public EngineTest {
protected:
    // One highlight tick, as the window runs it.
    void highlight_tick()
    {
        // The steps run in this fixed order, so every recorded code is the state after all three
        // have run.
        game.bounce_selected();
        game.grow_step();
        game.vanish_step();
    }

    std::vector<int> codes_while_ticking(int square, int ticks)
    {
        std::vector<int> codes;
        for (int i = 0; i < ticks; ++i) {
            highlight_tick();
            // Records the square's colour code after each full tick.
            codes.push_back(game.squares[square].color);
        }
        return codes;
    }
};

TEST_F(Animation, a_selected_ball_bounces_through_frames_6_to_10_without_end)
{
    setup({"....R...."});
    // Square 4 is the R in the middle of the top row, selected by pointer.
    game.selected = &game.squares[4];
    // Red is colour 1 and each bounce frame adds 8: 9 is frame 6 and 41 is frame 10, after which
    // it wraps to 9. Seven ticks end on 17, shown as red0007.
    EXPECT_EQ(codes_while_ticking(4, 7), (std::vector<int>{9, 17, 25, 33, 41, 9, 17}));
    EXPECT_EQ(window.picture_of(game.squares[4]), "red0007");
}

TEST_F(Animation, a_selected_special_stone_bounces_too)
{
    setup({"....Q...."});
    game.selected = &game.squares[4];
    // The special stone cycles the same way from 16 to 48 in steps of 8; six ticks end on 16,
    // shown as quest0006.
    EXPECT_EQ(codes_while_ticking(4, 6), (std::vector<int>{16, 24, 32, 40, 48, 16}));
    EXPECT_EQ(window.picture_of(game.squares[4]), "quest0006");
}

TEST_F(Animation, a_placed_stone_grows_in_five_ticks_and_frees_its_slot)
{
    game.place_stone(30, 6);
    // A placed stone starts at its colour plus 48: 6 + 48 = 54.
    EXPECT_EQ(game.squares[30].color, 54);
    // Each tick adds 8 up to 86, and the fifth tick turns the stone into plain 6.
    EXPECT_EQ(codes_while_ticking(30, 5), (std::vector<int>{62, 70, 78, 86, 6}));
    EXPECT_EQ(window.pictures_of(game.squares[30]),
              (std::vector<std::string>{"black0000", "black0001", "black0002", "black0003",
                                        "black0004", "black0005"}));
    // The stone's slot reads 0 once the stone has grown, which marks the slot free.
    EXPECT_EQ(game.grow_slots[game.grow_pos], 0);
}

TEST_F(Animation, square_0_grows_by_its_code_alone)
{
    game.place_stone(0, 2);
    // Square 0 still goes through the same codes, 58 to 82, then settles on 2 and stays there.
    EXPECT_EQ(codes_while_ticking(0, 6), (std::vector<int>{58, 66, 74, 82, 2, 2}));
}

TEST_F(Animation, a_stone_that_has_grown_is_checked_for_rows)
{
    setup({"RRRR....."});
    game.squares[4].color = 81;  // the last growth frame of a red stone
    // Slot 1 names square 4 and the cursor rests on slot 1, as place_stone would leave them.
    game.grow_slots[1] = 4;
    game.grow_pos = 1;
    game.stone_count = game.count_stones();
    // The step turns 81 into red 1 and so completes a row of five, worth 3 as the manual's points
    // table lists. busy stays set while the row vanishes.
    game.grow_step();
    EXPECT_EQ(game.score_display->get_value(), 3);
    EXPECT_TRUE(game.busy);
}

TEST_F(Animation, a_stone_that_completed_a_row_as_it_was_placed_is_scored_once)
{
    setup({"RRRR....."});
    // One more than the board shows, as if the drop had already counted the stone being placed.
    game.stone_count = game.count_stones() + 1;
    // Placing on square 4 completes the row at once and scores 3 straight away.
    game.place_stone(4, 1);
    EXPECT_EQ(game.score_display->get_value(), 3);
    // Ten ticks are enough for growth and vanishing both to finish.
    for (int i = 0; i < 10; ++i) {
        highlight_tick();
    }
    // Still 3: growth that ends afterwards must not score the row a second time.
    EXPECT_EQ(game.score_display->get_value(), 3);
    EXPECT_EQ(rows(1), std::vector<std::string>{"........."});
    EXPECT_EQ(game.grow_slots[1], 0);
    EXPECT_EQ(game.stone_count, 0);
    EXPECT_FALSE(game.busy);
    // Exactly one sound, code 2, plays over the whole sequence.
    EXPECT_EQ(window.sounds, std::vector<int>{2});
}

TEST_F(Animation, a_vanishing_stone_on_square_0_is_not_grown_back)
{
    setup({"rRRRR...."});
    // 'r' marks square 0, and check_lines(0) starts the row vanishing.
    ASSERT_TRUE(game.check_lines(0));
    const auto codes = codes_while_ticking(0, 5);
    // Vanishing counts down 8 per tick from 73 to 49, then 0 for empty; the growth step in the
    // same ticks must not push these codes up.
    EXPECT_EQ(codes, (std::vector<int>{73, 65, 57, 49, 0}));
    EXPECT_FALSE(game.busy);
}

TEST_F(Animation, a_slot_whose_stone_moved_away_is_freed)
{
    game.grow_slots[3] = 12;  // square 12 is empty: its stone travelled on
    // Square 12 holds no growing stone, so the step frees the slot and grows nothing.
    game.grow_step();
    EXPECT_EQ(game.grow_slots[3], 0);
}

TEST_F(Animation, the_21st_stone_takes_the_first_slot)
{
    // Twenty-one placements against twenty slots numbered from 1, so the last one wraps the cursor
    // back to slot 1.
    for (int n = 10; n < 31; ++n) {
        game.place_stone(n, pattern_colour(n));
    }
    EXPECT_EQ(game.grow_pos, 1);
    EXPECT_EQ(game.grow_slots[1], 30);
    EXPECT_EQ(game.grow_slots[20], 29);
    for (int i = 0; i < 5; ++i) {
        game.grow_step();
    }
    // Square 10 lost its slot and stays frozen at its first growth code, while square 11, still in
    // slot 2, finishes growing.
    EXPECT_EQ(game.squares[10].color, growth_code(pattern_colour(10)));  // keeps its growth frame
    EXPECT_EQ(game.squares[11].color, pattern_colour(11));
}

TEST_F(Animation, each_vanishing_pass_moves_every_queued_stone_one_frame)
{
    setup({"RRRRR....", "JJJJG...."});
    ASSERT_TRUE(game.check_lines(at(0, 4)));
    ASSERT_TRUE(game.check_lines(at(1, 4)));
    // One pass moves both rows: each stone drops 8 from its colour plus 80, so red goes 81 to 73
    // and the second row's stones show 72 and 74.
    game.vanish_step();
    EXPECT_EQ(game.squares[0].color, 73);
    EXPECT_EQ(game.squares[at(1, 0)].color, 72);
    EXPECT_EQ(game.squares[at(1, 4)].color, 74);
    // finish_vanishing reports four more passes before both rows are empty.
    EXPECT_EQ(finish_vanishing(), 4);
    EXPECT_FALSE(game.busy);
    EXPECT_EQ(rows(2), (std::vector<std::string>{".........", "........."}));
}

TEST_F(Animation, clicks_while_stones_vanish_change_nothing)
{
    setup({"RRRRr....", "G........"});
    ASSERT_TRUE(game.check_lines(marked));
    // While stones vanish, a click selects nothing; once they are done, the same click selects the
    // green stone.
    game.field_clicked(game.squares[at(1, 0)]);
    EXPECT_EQ(game.selected, nullptr);
    finish_vanishing();
    game.field_clicked(game.squares[at(1, 0)]);
    EXPECT_EQ(game.selected, &game.squares[at(1, 0)]);
}

TEST_F(Animation, a_vanishing_frame_the_library_lacks_empties_the_stone)
{
    setup({"RRRRr...."});
    // The recording window reports red0002 as absent from the library.
    window.missing.insert("red0002");
    ASSERT_TRUE(game.check_lines(marked));
    // Three passes reach the missing frame; each stone then raises one message box and is emptied
    // at once.
    for (int i = 0; i < 3; ++i) {
        game.vanish_step();
    }
    EXPECT_EQ(window.messages.size(), 5u);  // one box for each stone
    EXPECT_EQ(rows(1), std::vector<std::string>{"........."});
    EXPECT_TRUE(game.vanish_queue.is_empty());
    EXPECT_FALSE(game.busy);
}

// The error box for a missing vanishing frame is modal: timer ticks and menu
// commands run inside it and may change the vanishing queue under the pass.
struct InsideTheBox {
    const char* name;
    void (*run)(Spielklasse&);
    // How many stones the board holds once everything has settled.
    int stones_after;
};

// The Animation fixture, with a parameter naming what runs inside the box.
class VanishingErrorBox : public Animation, public ::testing::WithParamInterface<InsideTheBox> {};

TEST_P(VanishingErrorBox, the_pass_goes_on_safely_whatever_ran_inside_the_box)
{
    setup({".........", "RRRRr...."});
    game.stone_count = game.count_stones();
    window.missing.insert("red0003");
    ASSERT_TRUE(game.check_lines(marked));
    bool ran = false;
    // The callback fires as a box opens; ran keeps the parameter's action to the first of the
    // boxes.
    window.on_message = [&] {
        if (!ran) {
            ran = true;
            GetParam().run(game);
        }
    };

    // The pass that meets the missing frame runs the action, and finish_vanishing drives whatever
    // passes remain.
    game.vanish_step();
    finish_vanishing();

    EXPECT_TRUE(ran);
    EXPECT_TRUE(game.vanish_queue.is_empty());
    EXPECT_FALSE(game.busy);
    // 0 when the nested tick finished the row; 3 when a new game has dropped its first stones.
    EXPECT_EQ(game.count_stones(), GetParam().stones_after);
}

// vanish_step re-enters the pass from inside the box; end_game starts a new game, whose first drop
// leaves three stones.
const InsideTheBox inside_the_box_cases[] = {
    {"another_highlight_tick", [](Spielklasse& game) { game.vanish_step(); }, 0},
    {"a_new_game", [](Spielklasse& game) { game.end_game(); }, 3},
};

// Each case is named after its name field.
INSTANTIATE_TEST_SUITE_P(Animation, VanishingErrorBox, ::testing::ValuesIn(inside_the_box_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra::engine_test
