// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Selecting a ball, where it can go, the route it takes and its travel.

#include "engine_fixture.h"

#include <array>
#include <random>
#include <vector>

namespace lumbra::engine_test {
namespace {

// Tests selecting a ball, the squares marked as reachable, the route find_path chooses and how
// travel_step carries the ball along it. Moves adds helpers to EngineTest: a click goes through
// field_clicked, the route is read from path, and travel runs travel_step until path is empty. The
// route choice is checked on fixed boards where several shortest routes tie, and against
// UnboundedSearch on random boards. Most tests follow the order click on the ball, click on the
// target, then travel.
class Moves : public EngineTest {
protected:
    void click(int n) { game.field_clicked(game.squares[n]); }

    // The travel route as square numbers, the next square first.
    std::vector<int> route() const
    {
        std::vector<int> squares;
        // Path items run from 1 to count(), so an empty path gives an empty vector.
        for (int i = 1; i <= game.path.count(); ++i) {
            squares.push_back(game.path.item(i));
        }
        return squares;
    }

    // Move-timer ticks until the ball has arrived; returns the ticks.
    int travel()
    {
        int ticks = 0;
        // The cap of 200 ticks keeps a path that never empties from hanging the test.
        while (!game.path.is_empty() && ticks < 200) {
            game.travel_step();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(Moves, clicking_a_ball_selects_it_and_marks_where_it_can_go)
{
    setup({"R.G......",
           "GGG......",
           "........."});
    click(0);
    EXPECT_EQ(game.selected, &game.squares[0]);
    int marked_squares = 0;
    for (const Square& square : game.squares) {
        marked_squares += square.reachable ? 1 : 0;
    }
    EXPECT_EQ(marked_squares, 1);  // walled in by the greens
    EXPECT_TRUE(game.squares[1].reachable);
}

TEST_F(Moves, clicking_an_empty_square_without_a_selection_does_nothing)
{
    setup({"R........"});
    click(5);
    EXPECT_EQ(game.selected, nullptr);
    EXPECT_TRUE(game.path.count() <= 1);
    EXPECT_TRUE(window.sounds.empty());
}

TEST_F(Moves, clicking_another_ball_moves_the_selection_and_rests_the_first)
{
    setup({"R...G...."});
    click(0);
    game.bounce_selected();
    // Code 9 is red (1) one bounce step on (+8); selecting another ball puts the first back to
    // plain red.
    EXPECT_EQ(game.squares[0].color, 9);
    click(4);
    EXPECT_EQ(game.squares[0].color, 1);
    EXPECT_EQ(game.selected, &game.squares[4]);
}

TEST_F(Moves, clicking_the_selected_ball_again_restarts_its_bounce)
{
    setup({"R........"});
    click(0);
    game.bounce_selected();
    game.bounce_selected();
    click(0);
    EXPECT_EQ(game.squares[0].color, 1);
    EXPECT_EQ(game.selected, &game.squares[0]);
    game.bounce_selected();
    // One bounce after the second click gives 9 again, so clicking the selected ball again
    // restarts its bounce count.
    EXPECT_EQ(game.squares[0].color, 9);
}

TEST_F(Moves, an_unreachable_square_plays_error_and_changes_nothing)
{
    setup({"R.G......",
           "GG.......",
           "........."});
    click(0);
    click(at(2, 4));
    // Sound 3 is the error sound the unreachable target plays.
    EXPECT_EQ(window.sounds, std::vector<int>{3});
    EXPECT_TRUE(game.path.is_empty());
    EXPECT_FALSE(game.busy);
    EXPECT_EQ(game.selected, &game.squares[0]);
    // Cursor 3 marks the target that cannot be reached, 2 the reachable square, and 1 the other
    // ball.
    EXPECT_EQ(game.squares[at(2, 4)].cursor, 3);
    EXPECT_EQ(game.squares[1].cursor, 2);
    EXPECT_EQ(game.squares[2].cursor, 1);
}

TEST_F(Moves, the_route_is_a_shortest_one_with_the_start_on_top)
{
    setup({"R........"});
    game.selected = &game.squares[0];
    game.find_path(80);
    // From 0 to 80 is 8 steps right and 8 down; with the start as item 1 that makes 17 entries,
    // the start first and the target last.
    EXPECT_EQ(game.path.count(), 17);
    EXPECT_EQ(game.path.item(1), 0);
    EXPECT_EQ(game.path.item(17), 80);
}

TEST_F(Moves, a_winding_corridor_is_followed_to_its_end)
{
    setup({"R........",
           "KKKKKKKK.",
           ".........",
           ".KKKKKKKK",
           ".........",
           "KKKKKKKK.",
           "........."});
    game.selected = &game.squares[0];
    game.find_path(at(6, 0));
    // Each straight stretch adds its steps, and the final 1 is the start entry.
    EXPECT_EQ(game.path.count(), 8 + 2 + 8 + 2 + 8 + 2 + 8 + 1);
    EXPECT_EQ(game.path.item(game.path.count()), at(6, 0));
}

struct TieCase {
    const char* name;
    std::vector<std::string_view> board;  // the lower-case stone moves; '.' squares are free
    int target;
    std::vector<int> route;
};

class RouteTieBreaks : public Moves, public ::testing::WithParamInterface<TieCase> {};

TEST_P(RouteTieBreaks, first_shortest_route_in_the_order_up_down_left_right)
{
    // The lower-case stone marked in the picture is the ball that moves.
    setup(GetParam().board);
    game.selected = &game.squares[marked];
    game.find_path(GetParam().target);
    EXPECT_EQ(route(), GetParam().route);
}

// Routes list the start first. In up_before_right, the ball on 22 can reach 14 through 13 or
// through 23, both two steps; up is tried first, so the route runs through 13. In
// down_before_left, down to 13 wins over left to 3.
const TieCase tie_cases[] = {
    {"up_before_right", {"KKKKKKKKK", "KKKK..KKK", "KKKKg.KKK"}, 14,
     {22, 13, 14}},
    {"down_before_left", {"KKK.gKKKK", "KKK..KKKK", "KKKKKKKKK"}, 12,
     {4, 13, 12}},
    {"shortest_although_up_is_tried_first", {"KKKKKKKKK", "K.......K", "Kg.....KK",
                                                "KKKKKKKKK"},
     at(2, 6), {at(2, 1), at(2, 2), at(2, 3), at(2, 4), at(2, 5), at(2, 6)}},
    {"the_only_way_round", {"K...KKKKK", "K.K.KKKKK", "KgK.KKKKK", "KKK.KKKKK"}, at(3, 3),
     {at(2, 1), at(1, 1), at(0, 1), at(0, 2), at(0, 3), at(1, 3), at(2, 3), at(3, 3)}},
};

INSTANTIATE_TEST_SUITE_P(Engine, RouteTieBreaks, ::testing::ValuesIn(tie_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The route as the search without any bound finds it, written as a
// recursion: depth first, up, down, left, right, going on after the target
// and keeping the first of the shortest routes. Square numbers, the start
// first; empty when the target cannot be reached.
class UnboundedSearch {
public:
    UnboundedSearch(const Spielklasse& game, int start, int target) : game_(game), target_(target)
    {
        // 1000 stands for a square not yet reached.
        dist_.fill(1000);
        dist_[start] = 0;
        route_.push_back(start);
        go_on_from(start);
    }

    const std::vector<int>& best() const { return best_; }

private:
    void go_on_from(int square)
    {
        // The route holds the start plus one entry per step, so its length is the step count to
        // any square entered from here.
        const int depth = static_cast<int>(route_.size());
        const int row = square / 9;
        const int column = square % 9;
        for (const int next : {row > 0 ? square - 9 : -1, row < 8 ? square + 9 : -1, column > 0 ? square - 1 : -1,
                               column < 8 ? square + 1 : -1}) {
            // A square is entered again only by a strictly shorter route; an equal one is skipped,
            // so among equal routes the first one found stands.
            if (next < 0 || game_.squares[next].color != empty_code || dist_[next] <= depth) {
                continue;
            }
            dist_[next] = depth;
            route_.push_back(next);
            // The strict comparison keeps the earlier of two routes of the same length.
            if (next == target_ && (best_.empty() || route_.size() < best_.size())) {
                best_ = route_;
            }
            // The search goes on past the target, because a later branch may still reach it in
            // fewer steps.
            go_on_from(next);
            route_.pop_back();
        }
    }

    const Spielklasse& game_;
    const int target_;
    std::array<int, Kaestchen> dist_{};
    std::vector<int> route_;
    std::vector<int> best_;
};

// The search gives up squares that cannot lead to a shorter route; on
// boards of every density the route is still the very one found without.
TEST_F(Moves, the_route_is_the_one_an_unbounded_search_finds)
{
    // The fixed seed makes the 200 boards the same on every run.
    std::mt19937 random(2026);
    int compared = 0;
    for (int board = 0; board < 200; ++board) {
        // Between 5 and 64 stones are placed; squares may be drawn twice, so a board can hold
        // fewer.
        const int stones = 5 + board % 60;
        for (Square& square : game.squares) {
            square.color = empty_code;
        }
        for (int placed = 0; placed < stones; ++placed) {
            game.squares[random() % Kaestchen].color = 1 + static_cast<int>(random() % 7);
        }
        int start = static_cast<int>(random() % Kaestchen);
        // The start always holds a ball, even when no stone landed on it.
        game.squares[start].color = 1;
        game.selected = &game.squares[start];
        for (int target = 0; target < Kaestchen; ++target) {
            if (game.squares[target].color != empty_code) {
                continue;
            }
            game.find_path(target);
            const std::vector<int> expected = UnboundedSearch(game, start, target).best();
            if (expected.empty()) {
                EXPECT_TRUE(game.path.is_empty()) << "board " << board << " target " << target;
                continue;
            }
            ASSERT_EQ(route(), expected) << "board " << board << " target " << target;
            ++compared;
        }
    }
    // More than 5000 compared routes show the check ran on reachable targets and did not pass only
    // on walled-in boards.
    EXPECT_GT(compared, 5000);
}

TEST_F(Moves, a_ball_next_to_its_target_arrives_after_two_ticks)
{
    setup({"R........"});
    click(0);
    click(1);
    EXPECT_TRUE(game.busy);
    game.travel_step();  // the first entry is the start square itself
    EXPECT_EQ(game.squares[0].color, 1);
    EXPECT_TRUE(game.busy);
    game.travel_step();
    EXPECT_EQ(game.squares[0].color, empty_code);
    EXPECT_EQ(game.squares[1].color, 1);
    EXPECT_FALSE(game.busy);
    EXPECT_EQ(game.selected, nullptr);
    EXPECT_EQ(game.count_stones(), 4);  // the turn's three stones dropped
    // Sound 1 is played when the ball arrives.
    EXPECT_EQ(window.sounds.back(), 1);
}

TEST_F(Moves, a_route_of_l_steps_takes_l_plus_one_ticks)
{
    setup({"R........"});
    click(0);
    click(8);
    // A route of 8 steps takes 9 ticks, one more than the step count because the first entry is
    // the start.
    EXPECT_EQ(travel(), 9);
}

TEST_F(Moves, the_travelling_ball_bounces_and_arrives_at_rest)
{
    setup({"B........"});
    click(0);
    click(3);
    game.travel_step();
    game.bounce_selected();
    game.travel_step();
    // Code 11 is blue (3) one bounce step on, passing over square 1.
    EXPECT_EQ(game.squares[1].color, 11);  // still bouncing on the way
    travel();
    EXPECT_EQ(game.squares[3].color, 3);
}

TEST_F(Moves, special_stones_take_their_kind_along)
{
    setup({"D........"});
    click(0);
    click(2);
    travel();
    EXPECT_EQ(game.squares[2].joker_type, dynamite);
    EXPECT_EQ(game.squares[2].color, special_stone);
    EXPECT_EQ(game.squares[0].joker_type, no_kind);
    EXPECT_EQ(game.squares[1].joker_type, no_kind);
}

TEST_F(Moves, a_growing_stone_can_be_moved_and_arrives_at_rest)
{
    setup({"G........"});
    game.squares[0].color = 58;  // green, growing
    click(0);
    click(2);
    game.bounce_selected();
    EXPECT_EQ(game.squares[0].color, 58);  // no bounce while growing
    travel();
    EXPECT_EQ(game.squares[2].color, 2);
}

TEST_F(Moves, clicks_while_busy_or_on_the_preview_do_nothing)
{
    setup({"R...G...."});
    click(0);
    click(2);
    ASSERT_TRUE(game.busy);
    click(4);
    click(6);
    EXPECT_EQ(game.selected, &game.squares[0]);
    // The route from 0 to 2 has 3 entries including the start; the clicks on 4 and 6 left it
    // unchanged.
    EXPECT_EQ(game.path.count(), 3);
    game.travel_step();

    // A click on a preview square goes through the same field_clicked and must not change the
    // selection.
    game.field_clicked(game.preview[0]);
    EXPECT_EQ(game.selected, &game.squares[0]);
    for (Square& square : game.squares) {
        EXPECT_EQ(square.cursor, 1) << "busy shows the plain hand";
    }
}

TEST_F(Moves, a_move_that_completes_a_row_drops_nothing_and_keeps_extra_stones_owed)
{
    setup({"RRRR.....",
           "....R...."});
    game.pending_extra = 3;
    game.stone_count = game.count_stones();
    click(at(1, 4));
    click(4);
    travel();
    EXPECT_EQ(game.score_display->get_value(), 3);
    // No stones were dropped this turn, so the three owed stones stay owed.
    EXPECT_EQ(game.pending_extra, 3);
    EXPECT_TRUE(game.busy);
    EXPECT_EQ(game.selected, nullptr);
    finish_vanishing();
    EXPECT_EQ(game.count_stones(), 0);
    EXPECT_FALSE(game.busy);
}

TEST_F(Moves, cursors_follow_the_state)
{
    setup({"R.G......",
           "GG......."});
    game.update_cursors();
    EXPECT_EQ(game.squares[0].cursor, 2);   // a ball to pick up
    EXPECT_EQ(game.squares[5].cursor, 1);   // nothing to do here
    click(0);
    EXPECT_EQ(game.squares[1].cursor, 2);   // reachable
    EXPECT_EQ(game.squares[5].cursor, 3);   // out of reach
    EXPECT_EQ(game.squares[2].cursor, 1);   // another ball

    window.settings[13] = 1;  // "Use Standard Mouse Cursor"
    for (Square& square : game.squares) {
        square.cursor = 0;
    }
    click(2);
    for (const Square& square : game.squares) {
        EXPECT_EQ(square.cursor, 0);
    }
}

}  // namespace
}  // namespace lumbra::engine_test
