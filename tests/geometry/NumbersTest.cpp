/*
 * Checks RoundToInt against a table of ties, values around both ends of the 32-bit range,
 * infinities and NaN.
 */
#include "geometry/Numbers.h"

#include <gtest/gtest.h>
#include <limits>

TEST(Numbers, RoundToIntRoundsHalvesToEvenAndSaturates) {
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    constexpr int32_t least = std::numeric_limits<int32_t>::min();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // 2147483647.5 would round to the even 2147483648, one too many, and stays at the maximum;
    // -2147483647.5 rounds to -2147483648, which still fits. NaN gives 0.
    const struct {
        double In;
        int32_t Out;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.6, -3},
        {2147483646.5, 2147483646},
        {2147483647.4, most},
        {2147483647.5, most},
        {-2147483647.5, least},
        {-2147483648.0, least},
        {-2147483648.5, least},
        {-2147483649.0, least},
        {1e300, most},
        {-inf, least},
        {inf, most},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToInt(c.In), c.Out) << c.In;
}
