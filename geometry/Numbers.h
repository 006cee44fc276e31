// Rounding as the program needs it: to the nearest integer with ties to even, and conversions to
// 32-bit integers that are defined for every double (NaN and out-of-range values included).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Clamps into the int32 range and maps NaN to 0, so that the conversion is always defined.
inline int32_t ClampToInt32(double v) {
    if (!(v == v))
        return 0;
    if (v <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (v >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(v);
}

// Round (ties to even) into a 32-bit integer, saturating instead of overflowing.
inline int32_t RoundToInt(double v) {
    const double r = std::nearbyint(v);
    // One test for the usual case, which the shaded fill meets six times a row; NaN fails it.
    if (std::fabs(r) < 2147483648.0)
        return int32_t(r);
    return ClampToInt32(r);
}
