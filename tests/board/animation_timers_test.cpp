// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation_timers.h"

#include <gtest/gtest.h>

namespace lumbra {
namespace {

// With no parent, the timers start at 100 ms for moves and 150 ms for highlights, and neither runs
// until started.
TEST(AnimationTimers, StartDisabledAtTheirFirstIntervals)
{
    AnimationTimers timers(nullptr);
    EXPECT_FALSE(timers.move_timer().isActive());
    EXPECT_FALSE(timers.highlight_timer().isActive());
    EXPECT_EQ(timers.move_timer().interval(), 100);
    EXPECT_EQ(timers.highlight_timer().interval(), 150);
}

// One row per speed: whether set_speed accepts it and the intervals both timers must then have.
struct SpeedCase {
    const char* name;
    int speed;
    bool applied;
    int move_ms;
    int highlight_ms;
};

void PrintTo(const SpeedCase& speed, std::ostream* out)
{
    *out << speed.name;
}

class Speeds : public testing::TestWithParam<SpeedCase> {};

// A rejected speed must leave both timers at their first intervals, so updating one timer and then
// refusing fails the rows for 0, 4 and 7.
TEST_P(Speeds, SetBothIntervalsOrNeither)
{
    AnimationTimers timers(nullptr);
    EXPECT_EQ(timers.set_speed(GetParam().speed), GetParam().applied);
    EXPECT_EQ(timers.move_timer().interval(), GetParam().move_ms);
    EXPECT_EQ(timers.highlight_timer().interval(), GetParam().highlight_ms);
}

// Only speeds 1 to 3 are accepted; the refused rows lie just below, just above and further above
// that range, and each row's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Table, Speeds,
                         testing::Values(SpeedCase{"normal", 1, true, 85, 150},
                                         SpeedCase{"fast", 2, true, 50, 100},
                                         SpeedCase{"lightning", 3, true, 15, 70},
                                         SpeedCase{"none_for_zero", 0, false, 100, 150},
                                         SpeedCase{"none_for_four", 4, false, 100, 150},
                                         SpeedCase{"none_for_seven", 7, false, 100, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbra
