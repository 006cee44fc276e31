#include "interaction/WheelNotches.h"

#include <algorithm>
#include <limits>

int TWheelNotches::Add(const void* Target, int64_t Delta, uint64_t Ms) {
    if (Target != LastTarget || Ms < LastMs || Ms - LastMs > PauseMs)
        Rest = 0;
    LastTarget = Target;
    LastMs = Ms;
    // Rest stays within one notch, so the sum cannot overflow for any delta a wheel event holds.
    Rest += std::clamp<int64_t>(Delta, std::numeric_limits<int32_t>::min(),
                                std::numeric_limits<int32_t>::max());
    const int64_t notches = Rest / Notch;
    Rest -= notches * Notch;
    return int(notches);
}
