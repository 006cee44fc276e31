#include "render/ShadedFill.h"

#include <algorithm>
#include <cmath>

namespace {

// The accumulators hold the colour value, i.e. the cube coordinate plus 128.
constexpr double ColourOffset = 128 * FixedOne;
// One less than half a unit: the integer part then rounds, an exact half downwards.
constexpr double RoundingBias = 32767;

} // namespace

bool FillPolygon(const TPixelView& Pic, TPoint Offset, std::span<const TVect> Points,
                 const TMatrix& M, TSpanWriter WriteSpan, TRowSetUp SetUpRows) {
    bool wrote = false;
    for (size_t i = 1; i + 1 < Points.size(); ++i)
        wrote |=
            FillTriangle(Pic, Offset, Points[0], Points[i], Points[i + 1], M, WriteSpan, SetUpRows);
    return wrote;
}

bool FillTriangle(const TPixelView& Pic, TPoint Offset, TVect P0, TVect P1, TVect P2,
                  const TMatrix& M, TSpanWriter WriteSpan, TRowSetUp SetUpRows) {
    if (P0.y > P1.y)
        SwapVect(P0, P1);
    if (P0.y > P2.y)
        SwapVect(P0, P2);
    if (P1.y > P2.y)
        SwapVect(P1, P2);
    // Three points at one height give no ratio for the dividing row, and the triangle has no
    // area: like a polygon of two points it draws nothing. NaN heights end here too.
    if (!(P2.y > P0.y))
        return false;
    TVect Pm = Lerp(P0, P2, (P1.y - P0.y) / (P2.y - P0.y));
    if (P1.x > Pm.x)
        SwapVect(P1, Pm);
    const bool upper = FillTrapezoid(Pic, Offset, P0, P0, P1, Pm, M, WriteSpan, SetUpRows);
    const bool lower = FillTrapezoid(Pic, Offset, P1, Pm, P2, P2, M, WriteSpan, SetUpRows);
    return upper || lower;
}

bool FillTrapezoid(const TPixelView& Pic, TPoint Offset, TVect A, TVect B, TVect C, TVect D,
                   const TMatrix& M, TSpanWriter WriteSpan, TRowSetUp SetUpRows) {
    // With an infinite height every row's t would be NaN.
    if (!std::isfinite(A.y) || !std::isfinite(C.y))
        return false;
    const double ytop = std::nearbyint(A.y), ybot = std::nearbyint(C.y);
    const double firstRow = std::max(ytop, -double(Offset.Y));
    const double lastRow = std::min(ybot, double(Pic.Height) - 1 - Offset.Y);
    if (!(firstRow <= lastRow))
        return false;

    const TVect a = MatVect(M, A), b = MatVect(M, B), c = MatVect(M, C), d = MatVect(M, D);
    TTrapezoidRows rows{.TopY = A.y,
                        .RowScale = ytop == ybot ? 0 : 1 / (C.y - A.y),
                        .Left = A.x,
                        .LeftRun = C.x - A.x,
                        .Right = B.x,
                        .RightRun = D.x - B.x,
                        .FirstColumn = -double(Offset.X),
                        .LastColumn = double(Pic.Width) - 1 - Offset.X,
                        .E = {},
                        .F = {},
                        .G = {},
                        .H = {}};
    for (int ch = 0; ch < 3; ++ch) {
        rows.E[ch] = b[ch] - a[ch];
        rows.F[ch] = d[ch] - b[ch] - c[ch] + a[ch];
        rows.G[ch] = a[ch] * FixedOne + RoundingBias + ColourOffset;
        rows.H[ch] = (c[ch] - a[ch]) * FixedOne;
    }

    double w = 0;
    bool wrote = false;
    TRowSpan spans[RowBatch];
    const int64_t last = int64_t(lastRow);
    for (int64_t y = int64_t(firstRow); y <= last; y += RowBatch) {
        const int32_t count = int32_t(std::min<int64_t>(last - y + 1, RowBatch));
        SetUpRows(rows, double(y), count, w, spans);
        for (int32_t i = 0; i < count; ++i) {
            const TRowSpan& span = spans[i];
            if (span.Count > 0) {
                WriteSpan(Pic.First + ptrdiff_t(y + i + Offset.Y) * Pic.Stride +
                              3 * ptrdiff_t(span.Column),
                          span.Count, span.Acc, span.Step);
                wrote = true;
            }
        }
    }
    return wrote;
}

std::optional<TPackedColor> FilledColorAt(std::span<const TVect> Points, const TMatrix& M,
                                          TPoint Pixel) {
    // The fill clips exactly: its one pixel gets the bytes of the whole fill there.
    uint8_t bytes[3] = {};
    const TPixelView one{bytes, 3, 1, 1};
    if (!FillPolygon(one, TPoint{-Pixel.X, -Pixel.Y}, Points, M))
        return std::nullopt;
    return PackColor(bytes[2], bytes[1], bytes[0]);
}
