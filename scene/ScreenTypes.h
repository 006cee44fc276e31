// Integer points and rectangles in pixels. A rectangle holds its left, top, right and bottom
// edges; the right and bottom edges lie outside it.
#pragma once

#include <cstdint>

struct TPoint {
    int32_t X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;

    bool Contains(int32_t x, int32_t y) const {
        return Left <= x && x < Right && Top <= y && y < Bottom;
    }
};
