#include "render/FilledColumns.h"

#include <algorithm>
#include <cmath>
#include <limits>

TSurelyFilled::TSurelyFilled(std::span<const TVect> Points) {
    if (Points.size() < 3)
        return;
    Top = std::numeric_limits<double>::infinity();
    Bottom = -Top;
    for (size_t i = 0; i < Points.size(); ++i) {
        const TVect& a = Points[i];
        const TVect& b = Points[(i + 1) % Points.size()];
        Top = std::min(Top, a.y);
        Bottom = std::max(Bottom, a.y);
        if (a.y != b.y) {
            const TVect& upper = a.y < b.y ? a : b;
            const TVect& lower = a.y < b.y ? b : a;
            Edges.push_back({upper.y, lower.y, upper.x, (lower.x - upper.x) / (lower.y - upper.y)});
        }
    }
}

TColumnRange TSurelyFilled::Row(int32_t Y) const {
    const double y = Y;
    // The fill rounds the rows of each piece's ends; a pixel away from them every row is whole.
    if (!(y >= Top + 1 && y <= Bottom - 1))
        return {};
    double left = std::numeric_limits<double>::infinity(), right = -left;
    for (const TEdge& edge : Edges)
        if (edge.Top <= y && y <= edge.Bottom) {
            const double x = edge.X + (y - edge.Top) * edge.Slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    // Each span runs from its rounded left end to its rounded right end: at most half a pixel
    // off the edges.
    const double first = std::ceil(left + 1), last = std::floor(right - 1);
    if (!(first <= last) || first < INT32_MIN || last > INT32_MAX)
        return {};
    return {int32_t(first), int32_t(last)};
}
