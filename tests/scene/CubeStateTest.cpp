/*
 * Checks the laid-out state of the colour cube view: radii, scales and rectangles for a box size,
 * the matrices and corners derived from them, and the zoom and section positions. Most tests start
 * from a fixture that has its base matrix and a first layout, then change angles, zoom or box and
 * compare the results with numbers worked out for that case. The angles are plain fields, so a
 * test sets them first and then calls CalcTransform or SetZoom before reading matrices or corners.
 * A later layout reuses the zoom of the earlier one, which several tests depend on.
 */
#include "scene/CubeState.h"

#include "geometry/Numbers.h"
#include "scene/CubeTables.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <random>

namespace {

constexpr double pi = std::numbers::pi;

// A state ready for use. InitBaseMatrix has to come first, because the layout already fills
// ViewMatrix and the corners from BaseMatrix: BaseOrientationCorners reads them without calling
// CalcTransform itself.
struct LaidOutState : TCubeState {
    explicit LaidOutState(int width, int height) {
        InitBaseMatrix();
        CalcViewGeometry(width, height);
    }
};

// A corner in units of MainScale, the form in which its position does not depend on the zoom.
TVect Unscaled(const TCubeState& s, int corner) {
    // Divides by MainScale, so the state needs a usable layout.
    return VectScale(s.MainCorners[corner], 1 / s.MainScale);
}

// The default eps suits expected values written to three or four decimals.
void ExpectCorner(const TCubeState& s, int corner, TVect expected, double eps = 1e-3) {
    const TVect v = Unscaled(s, corner);
    EXPECT_NEAR(v.x, expected.x, eps) << "corner " << corner;
    EXPECT_NEAR(v.y, expected.y, eps) << "corner " << corner;
    EXPECT_NEAR(v.z, expected.z, eps) << "corner " << corner;
}

} // namespace

TEST(CubeState, GeometryOf481x401) {
    const LaidOutState s(481, 401);
    EXPECT_EQ(s.BoxCentre, (TPoint{240, 200}));
    EXPECT_EQ(s.BmpCentre, (TPoint{240, 200}));
    // The picture is one pixel smaller than the box each way, which puts its centre at 240, 200
    // exactly.
    EXPECT_EQ(s.Bmp.size(), QSize(480, 400));
    EXPECT_EQ(s.Bmp.format(), QImage::Format_BGR888);
    EXPECT_EQ(s.BmpStride, s.Bmp.bytesPerLine());
    EXPECT_EQ(s.MaxRadius, 200);
    EXPECT_EQ(s.EqualRadius, 92);
    // The first zoom makes the main radius the mean of EqualRadius and MaxRadius: (92 + 200) / 2 =
    // 146.
    EXPECT_DOUBLE_EQ(s.Zoom, 146.0 / 92);
    EXPECT_EQ(s.MainRadius, 146);
    EXPECT_EQ(s.SmallRadius, 69);
    EXPECT_DOUBLE_EQ(s.SmallScale, 69.0 / 146);
    // Each corner view touches two edges of the picture: its centre lies one SmallRadius in, so 69
    // on the left and 480 - 69 = 411 on the right.
    EXPECT_EQ(s.CentreUL, (TPoint{69, 69}));
    EXPECT_EQ(s.CentreUR, (TPoint{411, 69}));
    EXPECT_EQ(s.CentreLL, (TPoint{69, 331}));
    EXPECT_EQ(s.CentreLR, (TPoint{411, 331}));
    EXPECT_EQ(s.RectUL, (TRect{0, 0, 138, 138}));
    EXPECT_EQ(s.RectLR, (TRect{342, 262, 480, 400}));
    EXPECT_DOUBLE_EQ(s.MainScale, 146.0 / 226);
    // The distance of the farthest corner, 128 * sqrt(3) * 146 / 226.
    EXPECT_NEAR(s.SphereRadius, 143.2237, 1e-4);
    // The section runs from -143 to 142, the truncated depths of corners 0 and 7. That is 285
    // positions over 360 steps, with the middle at -0.5.
    EXPECT_DOUBLE_EQ(s.PosPerStep, 285.0 / 360);
    EXPECT_DOUBLE_EQ(s.PosAtZero, -0.5);
    EXPECT_TRUE(s.LaidOut);
    EXPECT_TRUE(s.GeometryUsable);
}

TEST(CubeState, RadiiOfOtherBoxes) {
    struct Case {
        int width, height, equal, main, small;
    } const cases[] = {{800, 300, 134, 142, 75}, {600, 600, 124, 212, 88}, {20, 200, 35, 22, 5}};
    for (const auto& c : cases) {
        const LaidOutState s(c.width, c.height);
        EXPECT_EQ(s.EqualRadius, c.equal) << c.width << "x" << c.height;
        EXPECT_EQ(s.MainRadius, c.main) << c.width << "x" << c.height;
        EXPECT_EQ(s.SmallRadius, c.small) << c.width << "x" << c.height;
    }
    // The mean of 35 and 10 is 22.5. The zoom keeps the half, while MainRadius rounds the tie to
    // the even 22 expected above.
    const LaidOutState narrow(20, 200);
    EXPECT_DOUBLE_EQ(narrow.Zoom, 22.5 / 35);
}

TEST(CubeState, LaterLayoutKeepsZoom) {
    LaidOutState s(481, 401);
    const double zoom = s.Zoom;
    s.CalcViewGeometry(600, 600);
    EXPECT_EQ(s.Zoom, zoom);
    // 124 * 146 / 92 rounds to 197; a first layout of the same box would give 212.
    EXPECT_EQ(s.MainRadius, RoundToInt(124 * zoom));
}

TEST(CubeState, SectionSteps) {
    for (const auto size : {QSize(481, 401), QSize(600, 600), QSize(1920, 1080), QSize(40, 40)}) {
        const LaidOutState s(size.width(), size.height());
        // Truncation goes towards zero at both ends, so neither end position lies beyond the
        // cube's corners.
        const double T1 = std::trunc(std::sqrt(3.0) * 127 * s.MainScale);
        const double T2 = std::trunc(std::sqrt(3.0) * -128 * s.MainScale);
        EXPECT_NEAR(s.StepToPos(-180), T2, 1e-9);
        EXPECT_NEAR(s.StepToPos(180), T1, 1e-9);
        EXPECT_EQ(s.StepToPos(0), s.PosAtZero);
        EXPECT_EQ(s.PosToStep(T1), 180);
        EXPECT_EQ(s.PosToStep(T2), -180);
        // Positions are doubles, not whole pixels, so the round trip must hold even where a step
        // is smaller than a pixel.
        for (int step = -180; step <= 180; ++step)
            ASSERT_EQ(s.PosToStep(s.StepToPos(step)), step) << size.width() << "x" << size.height();
    }
    const LaidOutState s(481, 401);
    // Halfway between steps 0 and 1, and between 1 and 2: ties go to the even step.
    EXPECT_EQ(s.PosToStep(s.PosAtZero + 0.5 * s.PosPerStep), 0);
    EXPECT_EQ(s.PosToStep(s.PosAtZero + 1.5 * s.PosPerStep), 2);
    // Out-of-range positions saturate at the limits of a 32-bit integer, and NaN gives step 0.
    EXPECT_EQ(s.PosToStep(1e300), 2147483647.0);
    EXPECT_EQ(s.PosToStep(-INFINITY), -2147483648.0);
    EXPECT_EQ(s.PosToStep(NAN), 0);
}

// The doubles nearest to 1/sqrt(2), 1/sqrt(3) and 1/sqrt(6), bit for bit: 1 / std::sqrt(2.0)
// and 1 / std::sqrt(3.0) are one bit off each.
TEST(CubeState, BaseMatrixTakesTheNearestDoubles) {
    TCubeState s;
    s.InitBaseMatrix();
    const double a = 0.7071067811865476, b = 0.5773502691896257, c = 0.408248290463863;
    // Doubling c is exact, so -2 * c adds no rounding of its own. Comparing bits also tells 0 from
    // -0, which == would not.
    const TMatrix expected =
        MakeMatrix(MakeVect(0, -2 * c, b), MakeVect(-a, c, b), MakeVect(a, c, b));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(std::bit_cast<uint64_t>(s.BaseMatrix[i][j]),
                      std::bit_cast<uint64_t>(expected[i][j]))
                << i << "," << j;
}

TEST(CubeState, BaseOrientationCorners) {
    const LaidOutState s(481, 401);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(s.ViewMatrix[i][j], s.BaseMatrix[i][j] / s.MainScale, 1e-12);
    // Corners 0 and 7 lie on the viewing axis at -128 * sqrt(3) and 127 * sqrt(3). The others
    // depend on how many coordinates are 127: one gives z = (127 - 256) / sqrt(3) = -74.4782, two
    // give (254 - 128) / sqrt(3) = 72.7461.
    ExpectCorner(s, 0, {0, 0, -221.7025});
    ExpectCorner(s, 7, {0, 0, 219.9705});
    ExpectCorner(s, 1, {0, -208.2066, -74.4782});
    ExpectCorner(s, 5, {180.3122, -104.1033, 72.7461});
    ExpectCorner(s, 4, {180.3122, 104.1033, -74.4782});
    ExpectCorner(s, 6, {0, 208.2066, 72.7461});
    ExpectCorner(s, 2, {-180.3122, 104.1033, -74.4782});
    ExpectCorner(s, 3, {-180.3122, -104.1033, 72.7461});
    EXPECT_NEAR(s.MainCorners[7].z, 127 * std::sqrt(3.0) * s.MainScale, 1e-9);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(s.SmallCorners[i], VectScale(s.MainCorners[i], s.SmallScale));
}

TEST(CubeState, AnglesTurnTheCube) {
    LaidOutState s(481, 401);
    s.Rota = pi / 2;
    // With Kipp at zero Dreh has no effect: only the quarter turn of Rota shows, taking corner 1
    // from (0, -208.2066) to (-208.2066, 0).
    for (double dreh : {0.0, 1.0, pi, 5.0}) {
        s.Dreh = dreh;
        s.CalcTransform();
        ExpectCorner(s, 1, {-208.2066, 0, -74.4782});
    }
    s.Rota = 0;
    s.Kipp = 0.5;
    s.Dreh = pi;
    s.CalcTransform();
    // Kipp tilts corner 7 off the axis: 219.9705 * sin(0.5) = 105.459 and 219.9705 * cos(0.5) =
    // 193.042.
    ExpectCorner(s, 7, {105.459, 0, 193.042});
    s.Dreh = pi + 0.5;
    s.CalcTransform();
    // Dreh only changes the direction of the tilt, so z stays and 105.459 splits into its cosine
    // and sine parts for 0.5.
    ExpectCorner(s, 7, {92.549, -50.56, 193.042});
}

TEST(CubeState, ViewInverseInvertsViewMatrix) {
    LaidOutState s(700, 565);
    // The fixed seed repeats the same angles on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> angle(-2 * pi, 2 * pi);
    for (int n = 0; n < 1000; ++n) {
        s.Kipp = angle(random);
        s.Dreh = angle(random);
        s.Rota = angle(random);
        s.CalcTransform();
        const TMatrix product = MatMul(s.ViewMatrix, s.ViewInverse);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                ASSERT_NEAR(product[i][j], i == j ? 1 : 0, 1e-12);
    }
}

// The matrices that picking and drawing take back to the cube follow every transform and zoom,
// without a frame being drawn: each brings the corners of its view back to the cube's.
TEST(CubeState, ViewMatricesFollowTheTransform) {
    LaidOutState s(700, 565);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> angle(-2 * pi, 2 * pi);
    for (int n = 0; n < 50; ++n) {
        s.Kipp = angle(random);
        s.Dreh = angle(random);
        s.Rota = angle(random);
        // Odd turns call SetZoom alone, with zooms from 1.02 to 1.98, so it must leave corners and
        // matrices in agreement without a separate CalcTransform.
        if (n % 2)
            s.SetZoom(1 + n / 50.0);
        else
            s.CalcTransform();
        // Read after the zoom, since SmallScale is a ratio to MainRadius and the side views must
        // be built with the current one.
        const double k = s.SmallScale;
        for (int i = 0; i < 8; ++i) {
            const struct {
                const char* View;
                const TMatrix& Back;
                TVect Corner;
            } views[] = {
                {"upper", s.TopMatrix, s.SmallCorners[i]},
                {"x-z", s.SideXZMatrix, MatVect(TCubeState::SideXZView(k), s.MainCorners[i])},
                {"z-y", s.SideZYMatrix, MatVect(TCubeState::SideZYView(k), s.MainCorners[i])},
            };
            for (const auto& v : views) {
                const TVect back = MatVect(v.Back, v.Corner);
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(back[c], CubeCorners[i][c], 1e-9)
                        << v.View << " view, corner " << i << ", turn " << n;
            }
        }
    }
}

TEST(CubeState, TransformBeforeLayoutIsIgnored) {
    TCubeState s;
    // The base matrix is set and only the layout is left out, so the zero matrix below shows that
    // CalcTransform waits for the layout.
    s.InitBaseMatrix();
    s.Kipp = 1;
    s.CalcTransform();
    EXPECT_EQ(s.ViewMatrix, TMatrix{});
    EXPECT_EQ(s.MainCorners[7], TVect{});
}

TEST(CubeState, SetZoomMovesCutZButNotCut) {
    LaidOutState s(481, 401);
    s.SectionStep[2] = 40;
    s.Cut[0] = 3;
    s.Cut[2] = 7;
    s.SetZoom(1.2);
    // The step is what persists: its position is worked out again because the distance between
    // steps grows with the zoom.
    EXPECT_EQ(s.CutZ, s.StepToPos(40));
    EXPECT_EQ(s.Cut[0], 3);
    EXPECT_EQ(s.Cut[2], 7);
}

// Boxes too small for the formulas: nothing divides by zero, no NaN reaches an integer, and the
// geometry says it is unusable until a larger layout comes.
TEST(CubeState, TinyBoxesLeaveGeometryUnusable) {
    const QSize unusable[] = {{0, 0}, {1, 1}, {3, 3}, {2, 1000}, {1000, 2}};
    for (const QSize size : unusable) {
        LaidOutState s(size.width(), size.height());
        EXPECT_FALSE(s.GeometryUsable) << size.width() << "x" << size.height();
        EXPECT_TRUE(s.LaidOut);
        EXPECT_EQ(s.Bmp.width(), s.BmpWidth);
        EXPECT_EQ(s.Bmp.height(), s.BmpHeight);
        s.CalcViewGeometry(481, 401);
        EXPECT_TRUE(s.GeometryUsable);
        // Uses s.Zoom rather than 146 / 92, as a tiny box may already have set a zoom that the
        // larger layout keeps.
        EXPECT_EQ(s.MainRadius, RoundToInt(92 * s.Zoom));
    }
    // With no EqualRadius at all the first zoom waits for a layout that has one.
    LaidOutState empty(1, 1);
    // Zero marks a zoom not yet chosen, so the next layout picks the first zoom as if it were the
    // only one.
    EXPECT_EQ(empty.Zoom, 0);
    empty.CalcViewGeometry(481, 401);
    EXPECT_EQ(empty.MainRadius, 146);

    const QSize usable[] = {{7, 7}, {8, 8}, {20, 200}, {5, 1000}};
    for (const QSize size : usable) {
        const LaidOutState s(size.width(), size.height());
        EXPECT_TRUE(s.GeometryUsable) << size.width() << "x" << size.height();
        EXPECT_GE(s.MainRadius, 2);
        EXPECT_GE(s.SmallRadius, 1);
        // With a zero PosPerStep all steps would share one position and PosToStep could not tell
        // them apart.
        EXPECT_TRUE(std::isfinite(s.PosPerStep) && s.PosPerStep > 0);
    }
}

// A zoom that a box of other proportions allowed may leave a new box nothing to draw: the
// layout then starts afresh with the first zoom. Where the kept zoom still draws, it stays.
TEST(CubeState, LayoutReplacesAZoomThatLeavesNothingToDraw) {
    // A marker for a zoom worked out from the box in each case; a ratio of radii is never
    // negative, so it cannot be mistaken for one.
    constexpr double plusKeyBound = -1; // MaxRadius / EqualRadius of the box before
    const struct {
        QSize before;
        double zoom;
        QSize after;
        bool kept;
    } cases[] = {
        {{2000, 40}, plusKeyBound, {100, 100}, false},
        {{40, 2000}, plusKeyBound, {30, 30}, false},
        {{2000, 100}, 40, {9, 9}, false},
        {{2000, 100}, 40, {2000, 2000}, false},
        {{1, 1}, std::numeric_limits<double>::infinity(), {481, 401}, false},
        {{2000, 40}, plusKeyBound, {600, 600}, true},
        {{481, 401}, 1, {800, 300}, true},
    };
    for (const auto& c : cases) {
        LaidOutState s(c.before.width(), c.before.height());
        const double zoom = c.zoom == plusKeyBound ? double(s.MaxRadius) / s.EqualRadius : c.zoom;
        s.SetZoom(zoom);
        s.CalcViewGeometry(c.after.width(), c.after.height());
        EXPECT_TRUE(s.GeometryUsable) << c.after.width() << "x" << c.after.height();
        // Taken from the new box's radii, in the same order of operations as the layout's result,
        // since the zooms are compared exactly.
        const double first = ((s.EqualRadius + s.MaxRadius) / 2.0) / s.EqualRadius;
        EXPECT_EQ(s.Zoom, c.kept ? zoom : first) << c.after.width() << "x" << c.after.height();
    }
    // SetZoom itself does not clamp.
    LaidOutState s(2000, 2000);
    // The box is roomy, so the unusable geometry comes from the zoom alone; keeping it within
    // bounds is up to the caller.
    s.SetZoom(40);
    EXPECT_FALSE(s.GeometryUsable) << "a main radius far beyond the picture has no corner views";
}
