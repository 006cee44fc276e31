#include "render/ShadedFill.h"

#include "geometry/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// 16.16 fixed point.
constexpr double One = 65536;
// The accumulators hold the colour value, i.e. the cube coordinate plus 128.
constexpr double ColourOffset = 128 * One;
// One less than half a unit: the integer part then rounds, an exact half downwards.
constexpr double RoundingBias = 32767;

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
uint32_t Fixed(double v) {
    return uint32_t(RoundToInt(v));
}

} // namespace

void FillPolygon(const TPixelView& Pic, TPoint Offset, std::span<const TVect> Points,
                 const TMatrix& M, TSpanWriter WriteSpan) {
    for (size_t i = 1; i + 1 < Points.size(); ++i)
        FillTriangle(Pic, Offset, Points[0], Points[i], Points[i + 1], M, WriteSpan);
}

void FillTriangle(const TPixelView& Pic, TPoint Offset, TVect P0, TVect P1, TVect P2,
                  const TMatrix& M, TSpanWriter WriteSpan) {
    if (P0.y > P1.y)
        SwapVect(P0, P1);
    if (P0.y > P2.y)
        SwapVect(P0, P2);
    if (P1.y > P2.y)
        SwapVect(P1, P2);
    // Three points at one height give no ratio for the dividing row, and the triangle has no
    // area: like a polygon of two points it draws nothing. NaN heights end here too.
    if (!(P2.y > P0.y))
        return;
    TVect Pm = Lerp(P0, P2, (P1.y - P0.y) / (P2.y - P0.y));
    if (P1.x > Pm.x)
        SwapVect(P1, Pm);
    FillTrapezoid(Pic, Offset, P0, P0, P1, Pm, M, WriteSpan);
    FillTrapezoid(Pic, Offset, P1, Pm, P2, P2, M, WriteSpan);
}

void FillTrapezoid(const TPixelView& Pic, TPoint Offset, TVect A, TVect B, TVect C, TVect D,
                   const TMatrix& M, TSpanWriter WriteSpan) {
    // With an infinite height every row's t would be NaN.
    if (!std::isfinite(A.y) || !std::isfinite(C.y))
        return;
    const double ytop = std::nearbyint(A.y), ybot = std::nearbyint(C.y);
    const double firstRow = std::max(ytop, -double(Offset.Y));
    const double lastRow = std::min(ybot, double(Pic.Height) - 1 - Offset.Y);
    if (!(firstRow <= lastRow))
        return;
    const double firstColumn = -double(Offset.X);
    const double lastColumn = double(Pic.Width) - 1 - Offset.X;

    const TVect a = MatVect(M, A), b = MatVect(M, B), c = MatVect(M, C), d = MatVect(M, D);
    double E[3], F[3], G[3], H[3];
    for (int ch = 0; ch < 3; ++ch) {
        E[ch] = b[ch] - a[ch];
        F[ch] = d[ch] - b[ch] - c[ch] + a[ch];
        G[ch] = a[ch] * One + RoundingBias + ColourOffset;
        H[ch] = (c[ch] - a[ch]) * One;
    }
    const double k = ytop == ybot ? 0 : 1 / (C.y - A.y);
    double w = 0;

    for (int64_t y = int64_t(firstRow); y <= int64_t(lastRow); ++y) {
        // Rows that rounding adds above A or below C take the colours of the top or bottom edge.
        double t = (double(y) - A.y) * k;
        if (t > 1)
            t = 1;
        else if (t < 0)
            t = 0;
        const double xl = std::nearbyint(A.x + (C.x - A.x) * t);
        const double xr = std::nearbyint(B.x + (D.x - B.x) * t);
        // A span of one pixel (or none) keeps w from the row before: it never uses its step.
        if (xl < xr)
            w = One / (xr - xl);
        // std::max and std::min pass a NaN end on, and the test below then leaves the row out.
        const double xs = std::max(xl, firstColumn), xe = std::min(xr, lastColumn);
        if (!(xs <= xe))
            continue;

        const uint32_t skipped = Low32(xs - xl);
        uint32_t acc[3], step[3];
        for (int ch = 0; ch < 3; ++ch) {
            step[ch] = Fixed((t * F[ch] + E[ch]) * w);
            acc[ch] = Fixed(t * H[ch] + G[ch]) + skipped * step[ch];
        }
        WriteSpan(Pic.First + ptrdiff_t(y + Offset.Y) * Pic.Stride + 3 * ptrdiff_t(xs + Offset.X),
                  int32_t(xe - xs) + 1, acc, step);
    }
}
