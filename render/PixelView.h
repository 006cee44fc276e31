// A 24-bit picture as the pixel loops see it: three bytes per pixel (blue, green, red), row 0 at
// First, each next row Stride bytes further (negative for a picture stored bottom-up).
// TRasterPicture (platform/Raster.h) has the same fields and its bytes per pixel, since the lines
// and fills there also draw on 32-bit images; the fill's kernels have three bytes per pixel built
// into their loads and stores, and this type keeps a 32-bit picture from reaching them.
#pragma once

#include <cstddef>
#include <cstdint>

struct TPixelView {
    uint8_t* First = nullptr;
    ptrdiff_t Stride = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};
