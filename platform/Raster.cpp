#include "platform/Raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

void Put(const TRasterPicture& Picture, int64_t X, int64_t Y, uint32_t Colour) {
    uint8_t* p = Picture.First + Y * Picture.Stride + X * Picture.BytesPerPixel;
    p[0] = uint8_t(Colour >> 16);
    p[1] = uint8_t(Colour >> 8);
    p[2] = uint8_t(Colour);
    if (Picture.BytesPerPixel == 4)
        p[3] = 0xFF;
}

} // namespace

void RasterLine(const TRasterPicture& Picture, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                uint32_t Ink, const uint32_t* Gap) {
    const int64_t dx = int64_t(X2) - X1, dy = int64_t(Y2) - Y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0 || !Picture.First)
        return;
    const int64_t major0 = xMajor ? X1 : Y1, minor0 = xMajor ? Y1 : X1;
    const int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const int64_t minorStep = minorDelta < 0 ? -1 : 1;
    const int64_t majorSize = xMajor ? Picture.Width : Picture.Height;
    const int64_t minorSize = xMajor ? Picture.Height : Picture.Width;

    // The steps whose major coordinate lies inside the picture.
    int64_t first = 0, last = steps - 1;
    if (majorStep > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorSize - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorSize - 1));
        last = std::min(last, major0);
    }
    if (first > last)
        return;

    // Step i lies i |minorDelta| / steps pixels off the start across the line, rounded to the
    // nearest: (2 i |minorDelta| + steps) / (2 steps), rounded down. An exact half goes to the
    // smaller coordinate whichever way the line runs, so a line and its reverse light the same
    // pixels; where the line runs towards larger coordinates that takes one off the numerator.
    // Quotient and remainder are carried from step to step. Only the first needs more than 64
    // bits, for a line that starts far outside the picture.
    const int64_t across = 2 * std::llabs(minorDelta), whole = 2 * steps;
    const __int128 start = __int128(2) * first * std::llabs(minorDelta) + steps - (minorStep > 0);
    int64_t offset = int64_t(start / whole), rest = int64_t(start % whole);
    for (int64_t i = first; i <= last; ++i) {
        const int64_t minor = minor0 + offset * minorStep;
        if (minor >= 0 && minor < minorSize) {
            const uint32_t colour = Gap && (i & 1) ? *Gap : Ink;
            if (xMajor)
                Put(Picture, major0 + i * majorStep, minor, colour);
            else
                Put(Picture, minor, major0 + i * majorStep, colour);
        }
        rest += across;
        if (rest >= whole) {
            rest -= whole;
            ++offset;
        }
    }
}

void RasterFill(const TRasterPicture& Picture, int32_t Left, int32_t Top, int32_t Right,
                int32_t Bottom, uint32_t Colour) {
    const int64_t left = std::max<int64_t>(Left, 0),
                  right = std::min<int64_t>(Right, Picture.Width);
    const int64_t top = std::max<int64_t>(Top, 0),
                  bottom = std::min<int64_t>(Bottom, Picture.Height);
    if (!Picture.First || left >= right || top >= bottom)
        return;
    const size_t bytes = size_t(right - left) * size_t(Picture.BytesPerPixel);
    uint8_t* row = Picture.First + top * Picture.Stride + left * Picture.BytesPerPixel;
    // The first row pixel by pixel, every other one as a copy of it.
    for (int64_t x = left; x < right; ++x)
        Put(Picture, x, top, Colour);
    for (int64_t y = top + 1; y < bottom; ++y)
        std::memcpy(row + (y - top) * Picture.Stride, row, bytes);
}
