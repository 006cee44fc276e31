#include "scene/SectionPolygon.h"

#include "scene/CubeState.h"
#include "scene/CubeTables.h"

#include <algorithm>
#include <cmath>

namespace {

// Intersections this close in x and y are one corner: a plane through a cube corner meets three
// edges there.
constexpr double MergeDistance = 0.01;

bool Near(const TVect& p, const TVect& q) {
    return std::abs(p.x - q.x) < MergeDistance && std::abs(p.y - q.y) < MergeDistance;
}

} // namespace

void CutPolygon(const TVect Corners[8], TAVect& P, double h) {
    P.clear();
    for (const auto& edge : CubeEdges) {
        const TVect& a = Corners[edge[0]];
        const TVect& b = Corners[edge[1]];
        // An edge (nearly) in the plane adds no point of its own; its ends come from its
        // neighbours.
        const double d = a.z - b.z;
        if (std::abs(d) <= MergeDistance)
            continue;
        // Both ends count. A NaN (from a NaN depth) fails both tests and counts as a miss.
        const double t = (a.z - h) / d;
        if (!(t >= 0 && t <= 1))
            continue;
        const TVect q = Lerp(a, b, t);
        if (std::none_of(P.begin(), P.end(), [&](const TVect& p) { return Near(p, q); }))
            P.push_back(q);
    }
    if (P.empty())
        return;

    const int n = int(P.size());
    int top = 0;
    for (int i = 1; i < n; ++i)
        if (P[i].y < P[top].y)
            top = i;
    SwapVect(P[0], P[top]);

    // The corners at (nearly) the smallest y; each joins if it is close to the one collected
    // last, so a chain of near neighbours forms one run.
    int m = 0;
    for (int i = 1; i < n; ++i)
        if (std::abs(P[i].y - P[m].y) < MergeDistance) {
            ++m;
            SwapVect(P[i], P[m]);
        }

    // The run becomes one exactly horizontal top edge, left to right, so the fan starts at its
    // left end.
    for (int j = 0; j <= m; ++j) {
        int best = j;
        for (int q = j + 1; q <= m; ++q) {
            P[q].y = P[0].y;
            if (P[q].x < P[best].x)
                best = q;
        }
        SwapVect(P[j], P[best]);
    }

    // The rest in order of their direction from P[0]; all lie below or on the top edge, so the
    // angles run from 0 to pi and the order goes clockwise on the screen.
    const auto angle = [&](int i) { return std::atan2(P[i].y - P[0].y, P[i].x - P[0].x); };
    for (int j = m + 1; j < n; ++j) {
        int best = j;
        for (int q = j + 1; q < n; ++q)
            if (angle(q) < angle(best))
                best = q;
        SwapVect(P[j], P[best]);
    }
}

bool FaceFacing(const TVect Q[4], int c, bool Positive) {
    const TVect n = CrossProd(VectDiff(Q[0], Q[1]), VectDiff(Q[0], Q[2]));
    return Positive ? n[c] > 0 : n[c] < 0;
}

void TCubeState::GetFace(int i, TVect Q[4]) const {
    for (int k = 0; k < 4; ++k)
        Q[k] = SmallCorners[CubeFaces[i][k]];
}
