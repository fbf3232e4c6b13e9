// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// Points for a removal, extra stones at every multiple of 50, and the score
// display that holds the score.

#include "engine_fixture.h"

namespace lumbra::engine_test {
namespace {

// Each extra stone is worth one point more than the last: 4 scores 3, 5 scores 3 + 2, and 6 scores
// 5 + 3 = 8.
struct PointsCase {
    int n;
    int points;
};

class PointsTable : public EngineTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(PointsTable, removal_of_size_n_scores)
{
    game.add_points(GetParam().n);
    EXPECT_EQ(game.score_display->get_value(), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Engine, PointsTable,
                         ::testing::Values(PointsCase{4, 3}, PointsCase{5, 5}, PointsCase{6, 8},
                                           PointsCase{7, 12}, PointsCase{8, 17}, PointsCase{9, 23},
                                           PointsCase{10, 30}, PointsCase{11, 38},
                                           PointsCase{12, 47}, PointsCase{13, 57}),
                         [](const auto& info) { return "n_" + std::to_string(info.param.n); });

struct ExtraCase {
    const char* name;
    int old_score;
    int n;
    int new_score;
    int extra;
};

class ExtraStones : public EngineTest, public ::testing::WithParamInterface<ExtraCase> {};

TEST_P(ExtraStones, owed_when_the_score_reaches_a_multiple_of_50)
{
    const ExtraCase& c = GetParam();
    game.score_display->set_value(c.old_score);
    // Starting at 1 shows that add_points adds to the debt instead of overwriting it.
    game.pending_extra = 1;  // earlier debts stay owed
    game.add_points(c.n);
    EXPECT_EQ(game.score_display->get_value(), c.new_score);
    EXPECT_EQ(game.pending_extra, 1 + c.extra);
}

// The cases fit one rule: when the new score's remainder mod 50 is below the old one's, new_score
// / 50 extras are owed, else none. For example, 998 to 1001 owes 20, while 10 to 67 owes nothing
// because 17 is above 10.
const ExtraCase extra_cases[] = {
    {"below_50_owes_nothing", 10, 4, 13, 0},
    {"passing_50_owes_one", 48, 4, 51, 1},
    {"reaching_100_owes_two", 97, 4, 100, 2},
    {"passing_150_owes_three", 149, 5, 154, 3},
    {"passing_1000_owes_twenty", 998, 4, 1001, 20},
    {"a_jump_past_50_into_a_higher_remainder_owes_nothing", 10, 13, 67, 0},
};

INSTANTIATE_TEST_SUITE_P(Engine, ExtraStones, ::testing::ValuesIn(extra_cases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DisplayCase {
    int value;
    const char* shown;
};

class ScoreDisplay : public EngineTest, public ::testing::WithParamInterface<DisplayCase> {};

// Only the last four digits are shown, so 12345 shows "2345" while get_value still gives 12345.
TEST_P(ScoreDisplay, shows_four_digits)
{
    game.score_display->set_value(GetParam().value);
    EXPECT_EQ(window.digits_shown(), GetParam().shown);
    EXPECT_EQ(game.score_display->get_value(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Engine, ScoreDisplay,
                         ::testing::Values(DisplayCase{0, "0000"}, DisplayCase{57, "0057"},
                                           DisplayCase{9999, "9999"}, DisplayCase{12345, "2345"}),
                         [](const auto& info) { return "value_" + std::to_string(info.param.value); });

TEST_F(EngineTest, score_display_geometry_and_start)
{
    const lcd& display = *game.score_display;
    EXPECT_EQ(display.get_value(), 0);
    EXPECT_EQ(display.digits, 4);
    EXPECT_EQ(display.left, 3);
    EXPECT_EQ(display.top, 3);
    EXPECT_EQ(display.digit_width, 30);
    EXPECT_EQ(display.digit_height, 45);
    EXPECT_EQ(window.digits_shown(), "0000");
}

// The last digit of -3 is negative, so that digit keeps the 7 shown for 57 and no error message
// appears.
TEST_F(EngineTest, a_negative_digit_keeps_its_old_picture)
{
    game.score_display->set_value(57);
    game.score_display->set_value(-3);  // digits 0, 0, 0, -3: the last one shows nothing new
    EXPECT_EQ(window.digits_shown(), "0007");
    EXPECT_EQ(game.score_display->get_value(), -3);
    EXPECT_TRUE(window.messages.empty());
}

// Both digit pictures needed for 34 are absent, yet a single message appears; the display keeps
// "0057" while the stored value is already 34.
TEST_F(EngineTest, a_missing_digit_picture_is_reported_once_and_keeps_the_old_digit)
{
    game.score_display->set_value(57);
    window.missing = {"lcd3", "lcd4"};
    game.score_display->set_value(34);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].caption, "Error... sorry...");
    EXPECT_EQ(window.messages[0].icon, MessageIcon::stop);
    EXPECT_EQ(window.digits_shown(), "0057");
    EXPECT_EQ(game.score_display->get_value(), 34);
}

}  // namespace
}  // namespace lumbra::engine_test
