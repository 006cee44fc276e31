/*
 * Feeds wheel deltas to TWheelNotches one by one and checks the whole notches of 120 it returns.
 */
#include "interaction/WheelNotches.h"

#include <gtest/gtest.h>
#include <limits>

TEST(WheelNotches, SmallDeltasAddUpPerTargetUntilAPause) {
    const int a = 0, b = 0;
    // The -90 left on a must not count for b, or -180 would give -1. The 590 ms up to 2400 drop
    // the 20 left over, and a time that runs backwards drops the 100 before the 30 at 2300.
    struct Step {
        const void* target;
        int64_t delta;
        uint64_t ms;
        int notches;
    } const steps[] = {
        {&a, 60, 1000, 0},  {&a, 60, 1010, 1},  {&a, 120, 1020, 1}, {&a, 15, 1030, 0},
        {&a, 15, 1040, 0},  {&a, 90, 1050, 1},  {&a, -60, 1060, 0}, {&a, -60, 1070, -1},
        {&a, -90, 1080, 0}, {&b, -90, 1090, 0}, {&b, 90, 1100, 0},  {&b, 100, 1700, 0},
        {&b, 30, 1800, 1},  {&b, 250, 1810, 2}, {&b, 100, 2400, 0}, {&b, 30, 2300, 0},
        {&b, 360, 2310, 3},
    };
    TWheelNotches wheel;
    for (size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(wheel.Add(steps[i].target, steps[i].delta, steps[i].ms), steps[i].notches)
            << "step " << i;
}

TEST(WheelNotches, ExtremeDeltasStayDefined) {
    TWheelNotches wheel;
    const int32_t max = std::numeric_limits<int32_t>::max(),
                  min = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(wheel.Add(&wheel, max, 0), max / 120);
    EXPECT_EQ(wheel.Add(&wheel, max, 1), (int64_t(max % 120) + max) / 120);
    EXPECT_EQ(wheel.Add(nullptr, min, 2), min / 120);
    // Expects the delta to be limited to the 32-bit minimum: (-8 - 2147483648) / 120 = -17895697.
    EXPECT_EQ(wheel.Add(nullptr, std::numeric_limits<int64_t>::min(), 3),
              (int64_t(min % 120) + min) / 120);
}
