#include "WindowFixture.h"

#include "geometry/Numbers.h"
#include "render/OverlayShapes.h"
#include "render/ShadedFill.h"
#include "scene/CubeTables.h"
#include "scene/SectionPolygon.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <utility>

// Readable failures for the hit areas.
static void PrintTo(const TRect& R, std::ostream* Out) {
    *Out << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}

namespace {

constexpr TPackedColor Silver = 0xC0C0C0, White = 0xFFFFFF;

class FrameTest : public WindowTest {
  protected:
    bool InSquare(const TRect& r, int x, int y) const { return r.Contains(x, y); }
    // The labels' antialiased text may have any grey.
    bool InLabelRows(int y) const { return y < 16 || y >= Window->BmpHeight - 16; }
    bool InLowerViews(int x, int y) const {
        return InSquare(Window->RectLL, x, y) || InSquare(Window->RectLR, x, y);
    }

    // Along the middle three fifths of the line from a to b: the steps that find silver on the
    // line or next to it, and the steps looked at.
    std::pair<int, int> SilverAlong(double ax, double ay, double bx, double by) const {
        const double dx = bx - ax, dy = by - ay;
        const int steps = int(std::max(std::abs(dx), std::abs(dy)));
        const bool alongX = std::abs(dx) >= std::abs(dy);
        int silver = 0, sampled = 0;
        for (int i = steps / 5; i < steps * 4 / 5; ++i, ++sampled) {
            const double t = double(i) / steps;
            const int x = int(std::floor(ax + dx * t + 0.5)),
                      y = int(std::floor(ay + dy * t + 0.5));
            bool hit = false;
            for (int k = -1; k <= 1; ++k)
                hit = hit || PictureColor(alongX ? x : x + k, alongX ? y + k : y) == Silver;
            silver += hit;
        }
        return {silver, sampled};
    }

    // The colour that the cube point under the main view's pixel centre has.
    TPackedColor MainViewOracle(int x, int y) const {
        const TVect v{double(x - Window->BmpCentre.X), double(y - Window->BmpCentre.Y),
                      Window->CutZ};
        TPackedColor c = 0;
        PosToRGB(MatVect(Window->ViewMatrix, v), c);
        return c;
    }
};

bool Near(TPackedColor a, TPackedColor b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(ColorByte(a, i) - ColorByte(b, i)) > tolerance)
            return false;
    return true;
}

// Distance from p to the nearest edge of a convex polygon (positive inside).
double InsideDistance(const TAVect& polygon, double px, double py) {
    double best = 1e9;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const TVect& a = polygon[i];
        const TVect& b = polygon[(i + 1) % polygon.size()];
        const double ex = b.x - a.x, ey = b.y - a.y;
        // Clockwise on the screen (y down): the inside lies to the right of each edge.
        const double d = ((px - a.x) * ey - (py - a.y) * ex) / std::hypot(ex, ey);
        best = std::min(best, -d);
    }
    return best;
}

} // namespace

TEST_F(FrameTest, MainViewShowsTheTrueColoursOfTheSection) {
    UseBox481x401();
    Window->ChGitt->setChecked(false);
    TAVect polygon;
    CutPolygon(Window->MainCorners, polygon, Window->CutZ);
    ASSERT_GE(polygon.size(), 3u);
    int checked = 0;
    for (int y = 0; y < Window->BmpHeight; ++y)
        for (int x = 0; x < Window->BmpWidth; ++x) {
            const double inside =
                InsideDistance(polygon, x - Window->BmpCentre.X, y - Window->BmpCentre.Y);
            if (inside > 1.5) {
                ASSERT_TRUE(Near(PictureColor(x, y), MainViewOracle(x, y), 1)) << x << "," << y;
                ++checked;
            }
        }
    EXPECT_GT(checked, 20000);
}

TEST_F(FrameTest, GridOffDrawsNoSilverOutsideTheColours) {
    UseBox481x401();
    const auto silverOutsideLowerViews = [this] {
        int n = 0;
        for (int y = 0; y < Window->BmpHeight; ++y)
            for (int x = 0; x < Window->BmpWidth; ++x)
                n += !InLowerViews(x, y) && !InLabelRows(y) && PictureColor(x, y) == Silver;
        return n;
    };
    EXPECT_GT(silverOutsideLowerViews(), 300);
    Window->ChGitt->setChecked(false);
    EXPECT_EQ(silverOutsideLowerViews(), 0);
}

// In the base orientation the three edges at the black corner are hidden in the main view.
TEST_F(FrameTest, HiddenEdgesAreDotted) {
    UseBox481x401();
    for (int e = 0; e < 12; ++e) {
        const TVect a = Window->MainCorners[CubeEdges[e][0]];
        const TVect b = Window->MainCorners[CubeEdges[e][1]];
        const double cx = Window->BmpCentre.X, cy = Window->BmpCentre.Y;
        const auto [silver, sampled] = SilverAlong(a.x + cx, a.y + cy, b.x + cx, b.y + cy);
        const double linePixels = sampled;
        if (CubeEdges[e][0] == 0) {
            EXPECT_LT(silver, 0.8 * linePixels) << "edge " << e << " should be dotted";
            EXPECT_GT(silver, 0.3 * linePixels) << "edge " << e << " should be drawn";
        } else {
            EXPECT_GT(silver, 0.95 * linePixels) << "edge " << e << " should be solid";
        }
    }
}

// Rolled a little, so that no face is seen edge on from the side. From the faces' outward
// normals: in the x-z view, whose depth is the main view's y, the faces 0, 2 and 4 turn away and
// the edges at the red corner are hidden; in the z-y view, whose depth is the main view's x, the
// faces 0, 4 and 5, and the edges at the yellow corner.
TEST_F(FrameTest, HiddenEdgesAreDottedInTheSideViews) {
    UseBox481x401();
    Window->Rota = 0.3;
    Window->CalcTransform();
    Window->Cut[0] = Window->Cut[1] = 1000; // the side sections miss the cube: edges alone
    Window->Redraw();
    const double s = Window->SmallScale;
    const struct {
        const char* view;
        TPoint centre;
        TVect (*place)(const TVect&, double); // a main-view point in the view's x and y
        int hiddenCorner;
    } views[] = {
        {"x-z", Window->CentreLL,
         [](const TVect& p, double k) {
             return TVect{k * p.x, -k * p.z, 0};
         },
         1},
        {"z-y", Window->CentreLR,
         [](const TVect& p, double k) {
             return TVect{-k * p.z, k * p.y, 0};
         },
         3},
    };
    for (const auto& v : views)
        for (int e = 0; e < 12; ++e) {
            const TVect a = v.place(Window->MainCorners[CubeEdges[e][0]], s);
            const TVect b = v.place(Window->MainCorners[CubeEdges[e][1]], s);
            const auto [silver, sampled] =
                SilverAlong(a.x + v.centre.X, a.y + v.centre.Y, b.x + v.centre.X, b.y + v.centre.Y);
            ASSERT_GT(sampled, 15) << v.view << " edge " << e;
            if (CubeEdges[e][0] == v.hiddenCorner || CubeEdges[e][1] == v.hiddenCorner) {
                EXPECT_LT(silver, 0.8 * sampled) << v.view << " edge " << e << " should be dotted";
                EXPECT_GT(silver, 0.3 * sampled) << v.view << " edge " << e << " should be drawn";
            } else {
                EXPECT_GT(silver, 0.95 * sampled) << v.view << " edge " << e << " should be solid";
            }
        }
}

// Sections at (40, -30, 25) pixels put the ticks Round(40 * 69 / 146) = 19,
// Round(-30 * 69 / 146) = -14 and Round(25 * 69 / 146) = 12 pixels from the centres (69, 69),
// (411, 69), (69, 331) and (411, 331) of the squares of side 138. Each tick shows on the screen
// once, inverting the picture under it.
TEST_F(FrameTest, TickHitAreasOfTheLayout) {
    UseBox481x401();
    Window->Cut[0] = 40;
    Window->Cut[1] = -30;
    Window->Cut[2] = 25;
    Window->DrawAll();
    Settle();
    const QImage shown = BoxOnScreen();
    const TOverlays overlays = OverlaysOf(*Window);
    const struct {
        const char* tick;
        TTickKind kind;
        TRect expected;
    } cases[] = {
        {"x top", TickXTop, {426, -2, 435, 8}},
        {"x bottom", TickXBottom, {426, 130, 435, 140}},
        {"y left", TickYLeft, {-2, 51, 8, 60}},
        {"y right", TickYRight, {130, 51, 140, 60}},
        {"z, lower left view", TickZLeft, {-2, 315, 8, 324}},
        {"z, lower right view", TickZRight, {395, 392, 404, 401}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(overlays.Ticks[c.kind].HitArea, c.expected) << c.tick;
        int inverted = 0;
        for (int y = c.expected.Top; y < c.expected.Bottom; ++y)
            for (int x = c.expected.Left; x < c.expected.Right; ++x)
                inverted += shown.rect().contains(x, y) &&
                            ColorOf(shown, x, y) == (PictureColor(x, y) ^ 0x3F3F3F);
        EXPECT_GT(inverted, 4) << c.tick;
    }
}

// Seen from below the dots are filled black; seen from above, white inside.
TEST_F(FrameTest, DotsSeenFromBelowAreBlack) {
    UseBox481x401();
    // Pixels of the dot's square at (x, y) that have the colour c, or not, as `is` says.
    const auto around = [](const QImage& shown, int x, int y, TPackedColor c, bool is) {
        int n = 0;
        for (int v = y - 3; v < y + 3; ++v)
            for (int u = x - 3; u < x + 3; ++u)
                n += (ColorOf(shown, u, v) == c) == is;
        return n;
    };
    const int x = 160, y = 40; // white, between the views and below the labels
    ASSERT_EQ(PictureColor(x, y), White);
    Window->SetMark(Window->FixedMark, TPoint{x, y});
    Window->SetMark(Window->ColorMark, TPoint{x + 20, y});
    Window->FromBelow = true;
    const QImage below = BoxShown();
    Window->FromBelow = false;
    const QImage above = BoxShown();
    for (const int at : {x, x + 20}) {
        EXPECT_GT(around(below, at, y, clBlack, true), 4) << at;
        EXPECT_EQ(around(above, at, y, clBlack, true), 0) << at;
        EXPECT_GT(around(above, at, y, White, false), 4) << "the dot is drawn at " << at;
    }
}

TEST_F(FrameTest, LabelsStandAtTheirCorners) {
    UseBox481x401();
    const int w = Window->BmpWidth, h = Window->BmpHeight;
    const QRect places[] = {{0, 0, 40, 14},           {w / 2 - 20, 0, 40, 14},
                            {w - 40, 0, 40, 14},      {0, h - 14, 40, 14},
                            {w - 40, h - 14, 40, 14}, {w / 2 - 20, h - 14, 40, 14}};
    for (const QRect& place : places) {
        int dark = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                dark += qGray(Window->Bmp.pixel(x, y)) < 100;
        EXPECT_GT(dark, 15) << "no text at " << place.x() << "," << place.y();
    }
    EXPECT_EQ(PictureColor(0, 0), White);
    EXPECT_EQ(PictureColor(w - 1, h - 1), White);
}

TEST_F(FrameTest, TimedFrameSetsFrameTimeOnceAndCaptionsTheTime) {
    UseBox481x401();
    const double first = Window->FrameTime;
    EXPECT_GT(first, 0);
    Window->Redraw();
    EXPECT_EQ(Window->FrameTime, first);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+[.,]\\d\\d$"))
                    .match(Window->LaTim->text())
                    .hasMatch())
        << Window->LaTim->text().toStdString();
}

TEST_F(FrameTest, AFrameThatDrawsNothingIsNotTimed) {
    Window->FrameTime = 0;
    Window->CalcViewGeometry(3, 3);
    ASSERT_FALSE(Window->GeometryUsable);
    Window->Redraw();
    EXPECT_EQ(Window->FrameTime, 0);
    UseBox481x401();
    EXPECT_GT(Window->FrameTime, 0);
}

// The side views' redraw repaints only the lower squares and the old and new x and y ticks; the
// screen then shows what a paint of the whole box shows, old ticks gone.
TEST_F(FrameTest, SideViewRedrawRepaintsWhatChangedOnScreen) {
    UseBox481x401();
    Settle();
    const QImage before = BoxOnScreen();
    const TOverlays shown = OverlaysOf(*Window);
    Window->Cut[0] = 40;
    Window->Cut[1] = -30;
    Window->RedrawSideViews(shown);
    Settle();
    const QImage after = BoxOnScreen();
    EXPECT_EQ(after, BoxShown());
    int changedInside = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            // Old and new x and y ticks move in the upper squares.
            if (!InLowerViews(x, y) && !InSquare(Window->RectUL, x, y) &&
                !InSquare(Window->RectUR, x, y))
                ADD_FAILURE() << "changed outside the side views at " << x << "," << y;
            changedInside += InLowerViews(x, y);
        }
    EXPECT_GT(changedInside, 100);
}

// Zoomed out, the main view reaches into the lower squares: the side view redraw must fill it
// there again, and then leaves the picture, and the screen with its dots and ticks, as a whole
// frame of the same state would.
TEST_F(FrameTest, SideViewRedrawLeavesPictureAndScreenAsAWholeFrameWould) {
    UseBox481x401();
    Window->Kipp = 0.5;
    Window->Rota = 0.4;
    Window->SetZoom(false, 0.7);
    Window->CalcTransform();
    Window->Redraw();
    const TOverlays shown = OverlaysOf(*Window);
    Window->Cut[0] = 25;
    Window->Cut[1] = -35;
    Window->RedrawSideViews(shown);
    Settle();
    const QImage redrawn = Window->Bmp.copy();
    const QImage screen = BoxOnScreen();
    Window->DrawAll();
    Settle();
    EXPECT_EQ(redrawn, Window->Bmp);
    EXPECT_EQ(screen, BoxOnScreen());

    TAVect section;
    CutPolygon(Window->MainCorners, section, Window->CutZ);
    QImage alone(Window->Bmp.size(), QImage::Format_BGR888);
    alone.fill(Qt::white);
    FillPolygon(TPixelView{alone.bits(), alone.bytesPerLine(), alone.width(), alone.height()},
                Window->BmpCentre, section, Window->ViewMatrix);
    int mainInSquares = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            mainInSquares += InLowerViews(x, y) && alone.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(mainInSquares, 100) << "the main section reaches into the lower squares";
}

// On a large picture the two lower views are whitened and filled at once: the picture is the one
// a single thread composes, after a whole frame and after a move of the sections.
TEST_F(FrameTest, ALargePictureIsComposedAlikeOnOneThreadOrTwo) {
    Window->BxBig->setGeometry(4, 4, 3000, 1800);
    Window->Zoom = 0;
    Window->CalcViewGeometry(3000, 1800);
    Settle();
    ASSERT_EQ(Window->Bmp.size(), QSize(3000, 1800));
    const std::array<QRect, 2> parts = Window->DrawSideCuts(true);
    ASSERT_GE(parts[0].width() * parts[0].height() + parts[1].width() * parts[1].height(),
              512 * 1024)
        << "too few pixels to be shared out over two threads";

    QThreadPool& pool = *QThreadPool::globalInstance();
    const auto restore =
        qScopeGuard([&pool, threads = pool.maxThreadCount()] { pool.setMaxThreadCount(threads); });
    const auto compose = [this, &pool](int Threads) {
        pool.setMaxThreadCount(Threads);
        Window->Cut[0] = 40;
        Window->Cut[1] = -30;
        Window->DrawAll();
        const QImage whole = Window->Bmp.copy();
        const TOverlays shown = OverlaysOf(*Window);
        Window->Cut[0] = -70;
        Window->Cut[1] = 55;
        Window->RedrawSideViews(shown);
        return std::pair{whole, Window->Bmp.copy()};
    };
    const auto [wholeAlone, movedAlone] = compose(1);
    const auto [wholeShared, movedShared] = compose(2);
    EXPECT_EQ(wholeShared, wholeAlone);
    EXPECT_EQ(movedShared, movedAlone);
    EXPECT_NE(movedAlone, wholeAlone) << "the move changed the lower views";
}

// A paint that the window system asks for (the window hidden and shown again, a part uncovered)
// only puts the picture and the overlays on the screen: the colour fixed by a click, its dot and
// every field stay as they were.
TEST_F(FrameTest, APaintTheWindowSystemAsksForChangesNothing) {
    const QPoint click = Window->BxBig->mapTo(
        Window.get(), QPoint(Window->BoxCentre.X + 25, Window->BoxCentre.Y + 15));
    QTest::mouseMove(Window->windowHandle(), click);
    QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, {}, click);
    Settle();
    ASSERT_TRUE(Window->Fixed && Window->FixedMark);
    const TPackedColor colour = Window->CurRGB;
    const QImage before = BoxOnScreen();
    Window->hide();
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Window->BxBig->repaint();
    Settle();
    EXPECT_EQ(Window->CurRGB, colour);
    EXPECT_EQ(Window->MuRGB[0]->Value(), ColorByte(colour, 0));
    EXPECT_TRUE(Window->FixedMark) << "the dot is still there";
    EXPECT_EQ(BoxOnScreen(), before);
}
