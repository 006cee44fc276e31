// A 24-bit picture as the pixel loops see it: three bytes per pixel (blue, green, red), row 0 at
// First, each next row Stride bytes further (negative for a picture stored bottom-up).
#pragma once

#include <cstddef>
#include <cstdint>

struct TPixelView {
    uint8_t* First = nullptr;
    ptrdiff_t Stride = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};
