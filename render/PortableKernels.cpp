#include "render/PortableKernels.h"

#include "geometry/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The low 32 bits of a whole number of pixels, enough to move an accumulator past the clipped
// part of a span exactly as that many additions would. Not finite: 0 (the colours of such a span
// mean nothing anyway).
uint32_t Low32(double n) {
    // Unclipped rows, nearly all of them, skip nothing: no division for them.
    if (n == 0)
        return 0;
    const double r = std::fmod(n, 4294967296.0);
    return r >= 0 ? uint32_t(r) : 0;
}

// Signed 32-bit fixed point kept in unsigned form, so that the per-pixel additions wrap around
// instead of overflowing.
uint32_t FixedPoint(double v) {
    return uint32_t(RoundToInt(v));
}

} // namespace

void WriteSpanPortable(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                       const uint32_t Step[3]) {
    uint32_t acc[3] = {Acc[0], Acc[1], Acc[2]};
    for (uint8_t* p = First; Count > 0; --Count, p += 3) {
        p[0] = uint8_t(acc[2] >> 16);
        p[1] = uint8_t(acc[1] >> 16);
        p[2] = uint8_t(acc[0] >> 16);
        acc[0] += Step[0];
        acc[1] += Step[1];
        acc[2] += Step[2];
    }
}

void StoreSpanPortable(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t*) {
    // Three different bytes: a loop of one byte would become a memset.
    const uint8_t blue = uint8_t(Acc[2]), green = uint8_t(Acc[1]), red = uint8_t(Acc[0]);
    for (uint8_t* p = First; Count > 0; --Count, p += 3) {
        p[0] = blue;
        p[1] = green;
        p[2] = red;
    }
}

void ConvertRowPortable(const uint8_t* Source, uint32_t* Target, int32_t Count) {
    for (int32_t x = 0; x < Count; ++x, Source += 3)
        Target[x] = 0xFF000000u | uint32_t(Source[2]) << 16 | uint32_t(Source[1]) << 8 | Source[0];
}

void SetUpRowsPortable(const TTrapezoidRows& T, double FirstRow, int32_t Rows, double& W,
                       TRowSpan* Out) {
    for (int32_t i = 0; i < Rows; ++i) {
        // Rows that rounding adds above the top or below the bottom take the colours of that edge.
        double t = (FirstRow + i - T.TopY) * T.RowScale;
        if (t > 1)
            t = 1;
        else if (t < 0)
            t = 0;
        const double xl = std::nearbyint(T.Left + T.LeftRun * t);
        const double xr = std::nearbyint(T.Right + T.RightRun * t);
        // A span of one pixel (or none) keeps W from the row before: it never uses its step.
        if (xl < xr)
            W = FixedOne / (xr - xl);
        // std::max and std::min pass a NaN end on, and the test below then leaves the row out.
        const double xs = std::max(xl, T.FirstColumn), xe = std::min(xr, T.LastColumn);
        TRowSpan& span = Out[i];
        if (!(xs <= xe)) {
            span.Count = 0;
            continue;
        }
        span.Column = int32_t(xs - T.FirstColumn);
        span.Count = int32_t(xe - xs) + 1;
        const uint32_t skipped = Low32(xs - xl);
        for (int ch = 0; ch < 3; ++ch) {
            span.Step[ch] = FixedPoint((t * T.F[ch] + T.E[ch]) * W);
            span.Acc[ch] = FixedPoint(t * T.H[ch] + T.G[ch]) + skipped * span.Step[ch];
        }
    }
}
