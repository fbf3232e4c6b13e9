// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games, played to their end by a scripted player on fixed seeds, with
// the engine's bookkeeping checked after every turn.

#include <algorithm>

#include "engine_fixture.h"
#include "scripted_player.h"

namespace lumbra::engine_test {
namespace {

struct GameCase {
    const char* name;
    bool regular;
    std::uint64_t seed;
};

class WholeGames : public EngineTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(WholeGames, bookkeeping_holds_at_every_turn)
{
    const GameCase& c = GetParam();
    game.regular_mode = c.regular;
    window.clock = static_cast<std::int64_t>(c.seed);
    game.seed_random(static_cast<std::uint32_t>(c.seed));
    for (int n = 0; n < Kaestchen; ++n) {
        game.set_field(n, empty_code);
    }
    for (int i = 0; i < 3; ++i) {
        game.drop_stone();
    }
    ScriptedPlayer player(game, c.seed);
    player.settle();

    constexpr int games = 3;
    int score = 0;
    int turns = 0;
    int best_score = 0;
    // A drop recounts the board, vanishing stones included. When a stone of
    // a turn's drops completes a row and more stones drop after it, the count
    // keeps those vanishing stones until the next recount; otherwise the
    // engine's count and the board agree at rest.
    bool count_may_lag = false;
    int score_at_game_over = -1;
    window.on_game_over = [&] { score_at_game_over = game.score_display->get_value(); };
    while (window.game_overs < games && turns < 5000) {
        SCOPED_TRACE("turn " + std::to_string(turns) + ", game " + std::to_string(window.game_overs));
        ASSERT_TRUE(player.at_rest());
        ASSERT_FALSE(game.busy);
        if (count_may_lag) {
            ASSERT_GE(game.stone_count, game.count_stones());
        } else {
            ASSERT_EQ(game.stone_count, game.count_stones());
        }
        ASSERT_EQ(game.selected, nullptr);
        const auto move = player.choose_move();
        ASSERT_TRUE(move.has_value());

        // Now and then the player first tries a square the ball cannot reach.
        game.field_clicked(game.squares[move->from]);
        for (int n = 0; n < Kaestchen; ++n) {
            if (game.squares[n].color == empty_code && !game.squares[n].reachable) {
                const auto sounds = window.sounds.size();
                game.field_clicked(game.squares[n]);
                ASSERT_EQ(window.sounds.size(), sounds + 1);
                ASSERT_EQ(window.sounds.back(), 3);
                ASSERT_FALSE(game.busy);
                break;
            }
        }
        ASSERT_TRUE(game.squares[move->to].reachable);
        const int colour = colour_of(game.squares[move->from].color);
        const int games_before = window.game_overs;
        const auto sounds_before = static_cast<std::ptrdiff_t>(window.sounds.size());
        player.start(*move);
        ASSERT_TRUE(game.busy);
        player.settle();
        ++turns;
        window.clock += 1 + turns % 3;

        const int now = game.score_display->get_value();
        if (window.game_overs != games_before) {
            // A game never ends in a turn whose drops completed a row: such a
            // row would have scored before the game-over dialog.
            EXPECT_EQ(score_at_game_over, score);
            EXPECT_GE(game.count_stones(), 3);
            count_may_lag = false;
            score = now;
            continue;
        }
        // The ball reached its target, unless a row took it away.
        const int arrived = game.squares[move->to].color;
        EXPECT_TRUE(arrived == empty_code || colour_of(arrived) == colour);
        const bool stones_dropped =
            std::find(window.sounds.begin() + sounds_before, window.sounds.end(), 1) !=
            window.sounds.end();
        if (stones_dropped) {
            count_may_lag = now > score;
        }
        EXPECT_GE(now, score);
        score = now;
        best_score = score > best_score ? score : best_score;
    }
    EXPECT_EQ(window.game_overs, games);
    EXPECT_EQ(window.hall_of_fame_entries, games);
    EXPECT_GT(best_score, 0);
}

const GameCase game_cases[] = {
    {"regular_seed_1", true, 1},
    {"regular_seed_2", true, 2},
    {"regular_seed_777", true, 777},
    {"difficult_seed_3", false, 3},
    {"difficult_seed_4242", false, 4242},
};

INSTANTIATE_TEST_SUITE_P(Engine, WholeGames, ::testing::ValuesIn(game_cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra::engine_test
