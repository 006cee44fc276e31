/*
 * Checks the section of the cube with a plane of constant z, and which way the cube's faces point.
 * CutPolygon meets the cube's edges in a fixed order, collects the points where they cross the
 * plane, drops near duplicates and then arranges the rest as a polygon. The tests feed it the
 * plain cube, the cube in its base orientation, and made-up corners that place up to four
 * crossings exactly where a rule is to be tried. GetFace supplies the four corners from which
 * FaceFacing finds the direction of a face.
 */
#include "scene/SectionPolygon.h"

#include "scene/CubeState.h"
#include "scene/CubeTables.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct XY {
    double x, y;
};

// Checks the corners in order: x and y near the expected ones, z on the plane.
void ExpectPolygon(const TAVect& P, const std::vector<XY>& expected, double h, double eps) {
    // A wrong count ends only this helper, before P is indexed against a list of another length;
    // the caller's loop goes on with the next case.
    ASSERT_EQ(P.size(), expected.size()) << "h = " << h;
    for (size_t i = 0; i < P.size(); ++i) {
        EXPECT_NEAR(P[i].x, expected[i].x, eps) << "corner " << i << ", h = " << h;
        EXPECT_NEAR(P[i].y, expected[i].y, eps) << "corner " << i << ", h = " << h;
        EXPECT_NEAR(P[i].z, h, 1e-9) << "corner " << i << ", h = " << h;
    }
}

// The cube in the base orientation, one view pixel per cube unit.
struct BaseState : TCubeState {
    // No layout is needed here: with the scales set by hand CalcTransform fills the corners.
    BaseState() {
        InitBaseMatrix();
        MainScale = 1;
        SmallScale = 1;
        CalcTransform();
    }
};

// Corners whose only edges across z = 0 are (0,1), (2,3), (4,5) and (6,7), crossing it at the
// given points in that order: every other edge has both ends at the same depth.
std::array<TVect, 8> CornersCrossingAt(const std::array<XY, 4>& points) {
    // The ends lie at z = -1 and 1 with equal x and y, so the crossing has exactly the given
    // coordinates and tests can compare without tolerance.
    std::array<TVect, 8> corners;
    for (int i = 0; i < 4; ++i) {
        corners[2 * i] = {points[i].x, points[i].y, -1};
        corners[2 * i + 1] = {points[i].x, points[i].y, 1};
    }
    return corners;
}

} // namespace

// A plane through the bottom or top face still yields its four corners, from the upright edges
// that end there; the edges lying in the plane add nothing. Just beyond the cube the result is
// empty.
TEST(CutPolygon, CubeCornersThemselves) {
    struct Case {
        double h;
        std::vector<XY> corners;
    } const cases[] = {
        {0, {{-128, -128}, {127, -128}, {127, 127}, {-128, 127}}},
        {127, {{-128, -128}, {127, -128}, {127, 127}, {-128, 127}}},
        {-128, {{-128, -128}, {127, -128}, {127, 127}, {-128, 127}}},
        {127.5, {}},
        {200, {}},
    };
    // The point left in P must vanish, as CutPolygon replaces the contents and does not append.
    TAVect P{{1, 2, 3}};
    for (const auto& c : cases) {
        CutPolygon(CubeCorners, P, c.h);
        ExpectPolygon(P, c.corners, c.h, 0);
    }
}

// At -150 the plane cuts only the three edges from corner 0, a triangle; at 0 it cuts six edges.
// The tip lies at 127 * sqrt(3) = 219.97045: just below it three crossings merge into one point,
// just above it there are none.
TEST(CutPolygon, BaseOrientation) {
    struct Case {
        double h;
        std::vector<XY> corners;
    } const cases[] = {
        {0,
         {{-91.217, -155.543},
          {91.217, -155.543},
          {180.312, -1.225},
          {89.095, 156.767},
          {-89.095, 156.767},
          {-180.312, -1.225}}},
        {-150, {{0, -101.403}, {87.817, 50.701}, {-87.817, 50.701}}},
        {219.9704, {{0, 0}}},
        {219.9705, {}},
    };
    const BaseState s;
    TAVect P;
    for (const auto& c : cases) {
        CutPolygon(s.MainCorners, P, c.h);
        ExpectPolygon(P, c.corners, c.h, 1e-3);
    }
}

// Points merge when x and y both differ by less than 0.01. It is not a distance: (0.009, 0.009) is
// 0.0127 away and merges, while (0.01, 0) stays separate.
TEST(CutPolygon, NearbyIntersectionsMerge) {
    struct Case {
        double dx, dy;
        size_t corners;
    } const cases[] = {
        {0.009, 0.009, 1}, {-0.009, 0.009, 1}, {0.01, 0, 2},
        {0, 0.01, 2},      {0, -0.01, 2},      {0.02, 0.005, 2},
    };
    TAVect P;
    for (const auto& c : cases) {
        // The last two edges repeat the first two, which must not add corners either.
        const auto corners = CornersCrossingAt({{{0, 0}, {c.dx, c.dy}, {0, 0}, {c.dx, c.dy}}});
        CutPolygon(corners.data(), P, 0);
        ASSERT_EQ(P.size(), c.corners) << c.dx << ", " << c.dy;
        const auto first = std::find(P.begin(), P.end(), TVect{0, 0, 0});
        EXPECT_NE(first, P.end()) << "the first intersection is the one kept";
    }
}

// An edge counts only if its ends differ by more than 0.01 in z: +-0.005 is skipped, +-0.0051 is
// used.
TEST(CutPolygon, NearlyParallelEdgesAddNothing) {
    struct Case {
        double depth; // of the first edge's ends, +-depth
        size_t corners;
    } const cases[] = {{0.005, 1}, {0.0051, 2}, {1, 2}};
    TAVect P;
    for (const auto& c : cases) {
        auto corners = CornersCrossingAt({{{0, 0}, {50, 50}, {0, 0}, {50, 50}}});
        // Corners 0, 1 and 4, 5 are the two edges through (0, 0). Both must be flattened, or the
        // other would still supply that point.
        for (const int i : {0, 4}) {
            corners[i].z = -c.depth;
            corners[i + 1].z = c.depth;
        }
        CutPolygon(corners.data(), P, 0);
        EXPECT_EQ(P.size(), c.corners) << "depth " << c.depth;
    }
}

// The order of the corners, for intersections met in the given order.
TEST(CutPolygon, CornerOrder) {
    struct Case {
        const char* what;
        std::array<XY, 4> met;
        std::vector<XY> expected;
    } const cases[] = {
        {"start at the smallest y, then by angle",
         {{{10, 30}, {0, 20}, {5, 0}, {20, 10}}},
         {{5, 0}, {20, 10}, {10, 30}, {0, 20}}},
        {"the top run sorted by x and made level",
         {{{10, 0.005}, {10, 30}, {0, 0.002}, {-10, 0}}},
         {{-10, 0}, {0, 0}, {10, 0}, {10, 30}}},
        {"a chain of near neighbours joins the run",
         {{{0, 0}, {10, 0.008}, {20, 0.016}, {10, 30}}},
         {{0, 0}, {10, 0}, {20, 0}, {10, 30}}},
        {"a link met before its neighbour stays out",
         {{{0, 0}, {20, 0.016}, {10, 0.008}, {10, 30}}},
         {{0, 0}, {10, 0}, {20, 0.016}, {10, 30}}},
        {"of equal smallest y the earliest starts the run",
         {{{0, 0}, {5, 0.009}, {50, 0.018}, {10, 0}}},
         {{0, 0}, {5, 0}, {50, 0}, {10, 0}}},
        {"equal angles keep their array order",
         {{{0, 0}, {20, 20}, {10, 10}, {0, 10}}},
         {{0, 0}, {20, 20}, {10, 10}, {0, 10}}},
        {"equal angles, the other way round",
         {{{0, 0}, {10, 10}, {20, 20}, {0, 10}}},
         {{0, 0}, {10, 10}, {20, 20}, {0, 10}}},
    };
    TAVect P;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto corners = CornersCrossingAt(c.met);
        CutPolygon(corners.data(), P, 0);
        ExpectPolygon(P, c.expected, 0, 0);
    }
}

// The first argument after the corners picks the component of the normal. Its z is -1, so only the
// negative question is answered with true; its x is 0, which counts as neither sign.
TEST(FaceFacing, SignOfTheNormal) {
    // n = (0, 0, -1) for this face.
    const TVect Q[4] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    struct Case {
        int c;
        bool positive, expected;
    } const cases[] = {{2, true, false}, {2, false, true}, {0, true, false}, {0, false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(FaceFacing(Q, c.c, c.positive), c.expected) << c.c << " " << c.positive;
}

TEST(GetFace, TakesTheSmallCorners) {
    TCubeState s;
    // The coordinates spell out the index, such as (4, 40, 400) for corner 4, so a wrong corner
    // shows in the failure message. MainCorners stay at zero and cannot be mistaken for these.
    for (int i = 0; i < 8; ++i)
        s.SmallCorners[i] = {double(i), 10.0 * i, 100.0 * i};
    TVect Q[4];
    s.GetFace(3, Q);
    const int expected[4] = {4, 5, 7, 6};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Q[k], s.SmallCorners[expected[k]]) << k;
}

TEST(FaceFacing, BaseOrientationShowsTheWhiteCorner) {
    const BaseState s;
    for (int f = 0; f < 6; ++f) {
        TVect Q[4];
        s.GetFace(f, Q);
        // In this orientation no face is seen edge-on, so exactly one of the two questions is true
        // for a face. Faces 0 to 2 share one sign and faces 3 to 5 the other; face 3 contains
        // corner 7, the one with the largest z.
        const bool atBlack = f < 3;
        EXPECT_EQ(FaceFacing(Q, 2, true), atBlack) << "face " << f;
        EXPECT_EQ(FaceFacing(Q, 2, false), !atBlack) << "face " << f;
    }
}
