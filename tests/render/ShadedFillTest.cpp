#include "render/ShadedFill.h"

#include "render/PortableKernels.h"
#include "scene/CubeState.h"
#include "scene/CubeTables.h"
#include "scene/SectionPolygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Differs from both background fills, 0x00 and 0xFF, so a background byte can't pass for a guard
// byte.
constexpr uint8_t Guard = 0xA5;

// A picture inside a buffer with guard bytes before, after and at the end of every row, stored
// top-down or bottom-up.
class GuardedPicture {
  public:
    // Bytes starts out as guard bytes throughout, then the pixels of each row are overwritten with
    // the background. A row of width 2 takes 11 bytes: 6 for pixels and 5 that stay guards. With
    // no columns or no rows the buffer still holds guards, so stray writes show there too.
    GuardedPicture(int width, int height, bool bottomUp, uint8_t fill)
        : Width(width), Height(height), RowBytes(3 * width + 5),
          Bytes(size_t(RowBytes) * height + 2 * GuardSize, Guard) {
        for (int y = 0; y < height; ++y)
            std::fill_n(Row(y, bottomUp), 3 * width, fill);
        // First is the picture's top row in either layout. For width 2 and height 3 stored
        // bottom-up it lies at byte 64 + 2 * 11 = 86 with stride -11, so adding the stride still
        // moves one row down the picture.
        View = {Row(0, bottomUp), bottomUp ? -RowBytes : RowBytes, width, height};
    }

    // Drops the padding and puts the rows in picture order, so that top-down and bottom-up
    // pictures with the same content give equal vectors.
    std::vector<uint8_t> Rows() const {
        std::vector<uint8_t> rows;
        for (int y = 0; y < Height; ++y)
            rows.insert(rows.end(), View.First + y * View.Stride,
                        View.First + y * View.Stride + 3 * Width);
        return rows;
    }

    bool GuardsIntact() const {
        // The row at the lowest address, which is the bottom row when the stride is negative. The
        // checks below walk upwards through memory from here, whatever the picture's row order.
        const uint8_t* lowest =
            View.Stride > 0 ? View.First : View.First + (Height - 1) * View.Stride;
        const auto guarded = [](const uint8_t* from, const uint8_t* to) {
            return std::all_of(from, to, [](uint8_t b) { return b == Guard; });
        };
        for (int row = 0; row < Height; ++row)
            if (!guarded(lowest + row * RowBytes + 3 * Width, lowest + (row + 1) * RowBytes))
                return false;
        // The blocks before the first and after the last stored row, 64 bytes each.
        return guarded(Bytes.data(), lowest) &&
               guarded(lowest + Height * RowBytes, Bytes.data() + Bytes.size());
    }

    // Points into Bytes, so it holds only while that buffer stays in place. A copied object's View
    // would still refer to the buffer of the object it was copied from.
    TPixelView View;

  private:
    static constexpr ptrdiff_t GuardSize = 64;

    uint8_t* Row(int y, bool bottomUp) {
        return Bytes.data() + GuardSize + RowBytes * (bottomUp ? Height - 1 - y : y);
    }

    // Members are initialised in this order, and the size of Bytes is computed from RowBytes, so
    // RowBytes has to stay ahead of Bytes.
    int Width, Height;
    // Signed, because its negative serves as the stride of a bottom-up picture.
    ptrdiff_t RowBytes;
    std::vector<uint8_t> Bytes;
};

using TDraw = std::function<void(const TPixelView&)>;

// The result of a drawing, made twice on pictures of opposite fill: a pixel was written when
// both show the same bytes.
struct Rendering {
    int Width, Height;
    std::vector<uint8_t> Dark, Light; // rows top-down, 3 * Width bytes each

    // An untouched pixel is 0, 0, 0 in Dark and 255, 255, 255 in Light. This works for a drawing
    // whose colours don't depend on what was in the picture before, and it recognises written
    // black and white pixels too.
    bool WrittenAt(int x, int y) const {
        const size_t i = Index(x, y);
        return std::equal(&Dark[i], &Dark[i + 3], &Light[i]);
    }
    // Bytes in the order blue, green, red. For a pixel that was not written this is the dark
    // background, so ask WrittenAt first where that matters.
    std::array<uint8_t, 3> At(int x, int y) const {
        const size_t i = Index(x, y);
        return {Dark[i], Dark[i + 1], Dark[i + 2]};
    }
    bool Empty() const {
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (WrittenAt(x, y))
                    return false;
        return true;
    }
    // Comparing both pictures covers the set of written pixels as well as their colours: a black
    // pixel written on one side and left out on the other matches in Dark but differs in Light.
    bool operator==(const Rendering&) const = default;

  private:
    size_t Index(int x, int y) const { return 3 * (size_t(y) * Width + x); }
};

// Calls draw twice, so it must do the same thing both times. A damaged guard is reported without
// stopping, and the caller still gets its Rendering.
Rendering Render(int width, int height, const TDraw& draw, bool bottomUp = false) {
    GuardedPicture dark(width, height, bottomUp, 0x00), light(width, height, bottomUp, 0xFF);
    draw(dark.View);
    draw(light.View);
    EXPECT_TRUE(dark.GuardsIntact() && light.GuardsIntact()) << "a byte outside the picture";
    return {width, height, dark.Rows(), light.Rows()};
}

// Red is 16 per pixel of x; green and blue sit at the cube's centre (byte 128).
const TMatrix RedAlongX = MakeMatrix({16, 0, 0}, {0, 0, 0}, {0, 0, 0});

// One row of expected pixels in view coordinates, with both ends included.
struct Span {
    int y, from, to;
};

} // namespace

TEST(ShadedFill, ChannelBytes) {
    // The byte is v + 128 rounded to the nearest integer, with halves going down: 0.5 gives 128,
    // 1.5 gives 129 and -0.5 gives 127.
    struct Case {
        double v;
        int byte;
    } const cases[] = {{-128, 0},  {127, 255},  {0, 128},    {0.5, 128},    {-0.5, 127},
                       {1.5, 129}, {0.49, 128}, {0.51, 129}, {127.49, 255}, {-127.51, 0}};
    // Each argument is the row for one channel, red, green, blue, so all three channels equal the
    // point's z.
    const TMatrix depthToAll = MakeMatrix({0, 0, 1}, {0, 0, 1}, {0, 0, 1});
    for (const auto& c : cases) {
        // Four equal corners make a trapezoid of a single pixel whose colour depends on z alone.
        const TVect p{0, 0, c.v};
        const auto r = Render(1, 1, [&](const TPixelView& pic) {
            FillTrapezoid(pic, {0, 0}, p, p, p, p, depthToAll);
        });
        const uint8_t b = uint8_t(c.byte);
        EXPECT_EQ(r.At(0, 0), (std::array<uint8_t, 3>{b, b, b})) << "v = " << c.v;
    }
    // Bytes in the order blue, green, red.
    const TVect p{0, 0, 100};
    // With z = 100, red is 100 + 128 = 228, green 50 + 128 = 178 and blue -100 + 128 = 28.
    const auto r = Render(1, 1, [&](const TPixelView& pic) {
        FillTrapezoid(pic, {0, 0}, p, p, p, p, MakeMatrix({0, 0, 1}, {0, 0, 0.5}, {0, 0, -1}));
    });
    EXPECT_EQ(r.At(0, 0), (std::array<uint8_t, 3>{28, 178, 228}));
}

TEST(ShadedFill, TrapezoidRowsAndSpans) {
    // A and B are the left and right ends of the top, C and D those of the bottom. In the last
    // case the top 0.4 and bottom 1.6 round to rows 0 and 2. Row 0 lies above A and takes its x,
    // 0; row 1 is halfway down the left edge, at -50; row 2 lies below C and takes -100.
    struct Case {
        const char* what;
        TVect A, B, C, D;
        std::vector<Span> spans;
        bool redIs16x; // every written pixel shows red = 16 x + 128
    } const cases[] = {
        {"rows and spans round",
         {0, 0},
         {4, 0},
         {-4, 4},
         {8, 4},
         {{0, 0, 4}, {1, -1, 5}, {2, -2, 6}, {3, -3, 7}, {4, -4, 8}},
         true},
        {"one row, coloured along its top",
         {0, 0.2},
         {4, 0.2},
         {1, 0.4},
         {3, 0.4},
         {{0, 0, 4}},
         true},
        {"one pixel, the left edge's colour",
         {2, 0},
         {2.4, 0},
         {2, 0},
         {2.4, 0},
         {{0, 2, 2}},
         true},
        {"a reversed span draws nothing", {5, 0}, {2, 0}, {5, 0}, {2, 0}, {}, true},
        {"the bottom above the top draws nothing", {0, 5}, {4, 5}, {0, 2}, {4, 2}, {}, true},
        {"rows outside A.y..C.y take the edges' ends",
         {0, 0.4},
         {10, 0.4},
         {-100, 1.6},
         {10, 1.6},
         {{0, 0, 10}, {1, -50, 10}, {2, -100, 10}},
         false},
    };
    // Leaves room for the farthest span: x from -100 to 10 lands in columns 10 to 120 of 130.
    const TPoint offset{110, 3};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = Render(130, 12, [&](const TPixelView& pic) {
            FillTrapezoid(pic, offset, c.A, c.B, c.C, c.D, RedAlongX);
        });
        // Visits the whole picture and not just the spans, so stray pixels fail as well as missing
        // ones.
        for (int y = 0; y < r.Height; ++y)
            for (int x = 0; x < r.Width; ++x) {
                const int vx = x - offset.X, vy = y - offset.Y;
                const bool inSpan = std::any_of(c.spans.begin(), c.spans.end(), [&](Span s) {
                    return s.y == vy && s.from <= vx && vx <= s.to;
                });
                ASSERT_EQ(r.WrittenAt(x, y), inSpan) << "view pixel " << vx << ", " << vy;
                if (inSpan && c.redIs16x) {
                    // The cast keeps the value modulo 256. At x = 8 in the first case 16 * 8 + 128
                    // is 256, so the expected red is 0, not 255.
                    EXPECT_EQ(r.At(x, y),
                              (std::array<uint8_t, 3>{128, 128, uint8_t(16 * vx + 128)}))
                        << "view pixel " << vx << ", " << vy;
                }
            }
    }
}

// The middle point on either side of the long edge: every row runs from the long edge to the
// middle point's edges.
TEST(ShadedFill, TriangleFilledWhicheverSideItsMiddlePointLies) {
    // The long edge runs from (0, 0) to (0, 20), and the sign of side puts the middle point to its
    // right or left.
    for (const double side : {1.0, -1.0}) {
        const TPoint offset{25, 0};
        const auto r = Render(50, 21, [&](const TPixelView& pic) {
            FillTriangle(pic, offset, {0, 0}, {20 * side, 10}, {0, 20}, RedAlongX);
        });
        for (int y = 0; y < r.Height; ++y)
            for (int x = 0; x < r.Width; ++x) {
                // The row's width grows by 2 per row down to the middle point and shrinks by 2
                // after it: 10 at y = 5, 20 at y = 10 and 10 again at y = 15. Multiplying by side
                // mirrors the left-hand triangle, so one range check serves both.
                const int reach = std::min(2 * y, 40 - 2 * y), vx = int(side) * (x - offset.X);
                ASSERT_EQ(r.WrittenAt(x, y), 0 <= vx && vx <= reach)
                    << "side " << side << ", pixel " << x << ", " << y;
            }
    }
}

// Points not in one plane through M, so that the diagonals show which triangle came last.
TEST(ShadedFill, PolygonIsAFanFromTheFirstPoint) {
    const std::vector<TVect> points = {{-20, -18, 0}, {20, -15, 0},  {22, 10, -90},
                                       {0, 20, 120},  {-18, 12, 60}, {-25, -5, 30}};
    const TMatrix M = MakeMatrix({4, 0, 0.3}, {0, 4, 0.5}, {1, 1, 1});
    const TPoint offset{30, 25};
    // Takes the first n points, including the counts 0, 1 and 2 that make no triangle.
    for (size_t n = 0; n <= points.size(); ++n) {
        const std::span<const TVect> polygon(points.data(), n);
        const auto filled =
            Render(60, 50, [&](const TPixelView& pic) { FillPolygon(pic, offset, polygon, M); });
        // For n = 4 this draws points 0, 1, 2 and then 0, 2, 3. The condition is i + 1 < n because
        // n - 1 would wrap round for the unsigned n = 0.
        const auto fan = Render(60, 50, [&](const TPixelView& pic) {
            for (size_t i = 1; i + 1 < n; ++i)
                FillTriangle(pic, offset, points[0], points[i], points[i + 1], M);
        });
        EXPECT_TRUE(filled == fan) << n << " points";
        EXPECT_EQ(filled.Empty(), n < 3) << n << " points";
    }
}

namespace {

// The lines of a convex polygon's edges, scaled so that each gives the distance from the edge,
// positive inside, whichever way round the polygon runs.
struct EdgeLines {
    // The sum is twice the signed area, and its sign tells which way round the points run. The
    // polygon must be convex, or a point inside it could lie on the negative side of an edge's
    // line.
    explicit EdgeLines(const std::vector<TVect>& P) {
        double area = 0;
        for (size_t i = 0; i < P.size(); ++i)
            area += P[i].x * P[(i + 1) % P.size()].y - P[(i + 1) % P.size()].x * P[i].y;
        for (size_t i = 0; i < P.size(); ++i) {
            const TVect& a = P[i];
            const TVect& b = P[(i + 1) % P.size()];
            const double scale = std::copysign(1.0, area) / std::hypot(b.x - a.x, b.y - a.y);
            Lines.push_back({(a.y - b.y) * scale, (b.x - a.x) * scale,
                             ((b.y - a.y) * a.x - (b.x - a.x) * a.y) * scale});
        }
    }

    // The distance from the nearest edge, negative outside.
    double InsideBy(double x, double y) const {
        // The running value goes first in std::min, so a NaN is passed over. An edge between two
        // equal points, whose line is all NaN, thus has no say. Outside a corner the result is
        // measured to the edges' lines and can be smaller in size than the distance to the corner
        // itself.
        double inside = std::numeric_limits<double>::infinity();
        for (const TVect& l : Lines)
            inside = std::min(inside, l.x * x + l.y * y + l.z);
        return inside;
    }

    std::vector<TVect> Lines;
};

// Checks a fill against the colour of the polygon's plane at every pixel centre, in a picture
// that holds the polygon with a margin of two pixels.
void ExpectTrueColours(const std::vector<TVect>& P, const TMatrix& M) {
    // P needs at least three points, the first three not on one line, and a plane not seen
    // edge-on, since n.z divides below.
    double left = P[0].x, top = P[0].y, right = P[0].x, bottom = P[0].y;
    for (const TVect& p : P) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Puts the polygon's leftmost column and topmost row at 2. With left = -3.4 the floor is -4
    // and the offset 6, so view column -4 becomes picture column 2.
    const TPoint offset{2 - int(std::floor(left)), 2 - int(std::floor(top))};
    const int width = int(std::ceil(right)) + offset.X + 3;
    const int height = int(std::ceil(bottom)) + offset.Y + 3;
    const auto r =
        Render(width, height, [&](const TPixelView& pic) { FillPolygon(pic, offset, P, M); });
    const TVect n = CrossProd(VectDiff(P[1], P[0]), VectDiff(P[2], P[0]));
    const EdgeLines edges(P);
    int written = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double vx = x - offset.X, vy = y - offset.Y;
            const double inside = edges.InsideBy(vx, vy);
            if (!r.WrittenAt(x, y)) {
                // Rounded span ends may leave out or add pixels close to an edge, hence one pixel
                // of tolerance each way. A failed ASSERT leaves this function only, and the
                // calling test goes on with its next polygon.
                ASSERT_LE(inside, 1) << "missed view pixel " << vx << ", " << vy;
                continue;
            }
            ++written;
            ASSERT_GE(inside, -1) << "stray view pixel " << vx << ", " << vy;
            // Solves the plane's equation for z at this pixel centre. The sign of n cancels in the
            // division, so either winding of P will do.
            const double vz = P[0].z - (n.x * (vx - P[0].x) + n.y * (vy - P[0].y)) / n.z;
            const TVect cube = MatVect(M, {vx, vy, vz});
            const auto bytes = r.At(x, y);
            // Channels count red, green, blue while the bytes are stored blue first, hence 2 - ch.
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_LE(std::abs(bytes[2 - ch] - std::nearbyint(cube[ch] + 128)), 1)
                    << "channel " << ch << " at view pixel " << vx << ", " << vy;
        }
    // Without this a fill that drew nothing on a very thin polygon could pass.
    EXPECT_GT(written, 0);
}

} // namespace

// Sections and faces of the cube turned at random. At 1.5 view pixels per cube unit, and with
// faces turned at most 53 degrees from the viewer (steeper ones change colour faster), rounding
// the span ends and the rows at a piece's top and bottom moves a colour by less than one step.
TEST(ShadedFill, ColoursAreThoseOfThePlane) {
    TCubeState s;
    s.InitBaseMatrix();
    s.MainScale = 1.5;
    s.SmallScale = 1;
    // The fixed seed repeats the same orientations from run to run. The standard leaves the
    // distribution's exact arithmetic to the library, so they can differ between libraries, and
    // the counts at the end are lower bounds.
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> turn(0, 2 * std::numbers::pi);
    int faces = 0, sections = 0;
    for (int orientation = 0; orientation < 3; ++orientation) {
        s.Kipp = turn(random) / 2;
        s.Dreh = turn(random);
        s.Rota = turn(random);
        s.CalcTransform();
        for (const double h : {-300.0, -40.0, 0.0, 170.0}) {
            TAVect P;
            CutPolygon(s.MainCorners, P, h);
            // A plane that misses the cube leaves no polygon to check.
            if (P.size() < 3)
                continue;
            ++sections;
            SCOPED_TRACE(::testing::Message()
                         << "section at " << h << ", orientation " << orientation);
            ExpectTrueColours(P, s.ViewMatrix);
        }
        for (int f = 0; f < 6; ++f) {
            TVect Q[4];
            s.GetFace(f, Q);
            const TVect n = CrossProd(VectDiff(Q[0], Q[1]), VectDiff(Q[0], Q[2]));
            // Compares the cosine of the face's tilt with 0.6, which is about 53 degrees. The
            // absolute value lets through faces turned away from the viewer as well.
            if (std::abs(n.z) < 0.6 * std::hypot(n.x, n.y, n.z))
                continue;
            ++faces;
            SCOPED_TRACE(::testing::Message() << "face " << f << ", orientation " << orientation);
            ExpectTrueColours({Q, Q + 4}, s.ViewMatrix);
        }
    }
    // Keeps the skips above from emptying the test: at most 12 sections and 18 faces are possible.
    EXPECT_GE(sections, 8);
    EXPECT_GE(faces, 4);
}

// A small picture shows exactly its window onto a fill into a picture that holds the whole
// polygon, in either row order, and nothing reaches the guard bytes around it.
TEST(ShadedFill, ClipsToThePicture) {
    struct Case {
        const char* what;
        std::vector<TVect> points;
    } const cases[] = {
        {"covers the picture", {{-300, -250, 0}, {330, -200, 50}, {0, 280, -80}}},
        {"across the top left corner", {{-40, -40, 0}, {20, -30, 0}, {-10, 30, 0}}},
        {"across the bottom right corner", {{10, 0, 0}, {80, 20, 0}, {20, 60, 0}, {0, 30, 0}}},
        {"beside the picture", {{100, 100, 0}, {150, 120, 0}, {120, 160, 0}}},
    };
    const TMatrix M = MakeMatrix({0.3, 0.1, 0.5}, {-0.2, 0.4, 0.5}, {0.1, -0.1, 0.8});
    // View x from -350 to 349 and y from -300 to 299 fit here, so none of the polygons is clipped
    // in the big picture.
    const int bigWidth = 700, bigHeight = 600;
    // The small picture of 64 by 48 shows view x from -32 to 31 and y from -24 to 23.
    const TPoint bigOffset{350, 300}, offset{32, 24};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto big = Render(bigWidth, bigHeight, [&](const TPixelView& pic) {
            FillPolygon(pic, bigOffset, c.points, M);
        });
        ASSERT_FALSE(big.Empty());
        for (const bool bottomUp : {false, true}) {
            const auto small = Render(
                64, 48, [&](const TPixelView& pic) { FillPolygon(pic, offset, c.points, M); },
                bottomUp);
            for (int y = 0; y < small.Height; ++y)
                for (int x = 0; x < small.Width; ++x) {
                    // Finds the same view point in the big picture: the small picture's pixel (0,
                    // 0) is the big one's (318, 276).
                    const int bx = x - offset.X + bigOffset.X, by = y - offset.Y + bigOffset.Y;
                    ASSERT_EQ(small.WrittenAt(x, y), big.WrittenAt(bx, by)) << x << ", " << y;
                    if (small.WrittenAt(x, y)) {
                        // Equal to the byte, so a span cut off at the left has to start with the
                        // colour it would have reached there, not with that of its uncut end.
                        ASSERT_EQ(small.At(x, y), big.At(bx, by)) << x << ", " << y;
                    }
                }
        }
    }
}

// The colour read at a pixel is the one the fill wrote there, where the fan's triangles and the
// halves of a triangle meet as well, and there is none where the fill wrote nothing; a fill says
// whether it wrote a pixel at all.
TEST(ShadedFill, ColourAtAPixelIsTheOneTheFillWrote) {
    TCubeState s;
    s.InitBaseMatrix();
    s.CalcViewGeometry(161, 121);
    s.CalcTransform();
    TAVect section; // at the start's angles a hexagon
    CutPolygon(s.MainCorners, section, 0);
    ASSERT_EQ(section.size(), 6u);
    struct Case {
        const char* what;
        std::vector<TVect> points;
        TMatrix M;
    } const cases[] = {
        {"a section of the cube", section, s.ViewMatrix},
        {"steep and thin", {{-3, -50, 0}, {4, -48, 20}, {1, 55, -30}}, s.ViewMatrix},
        {"half a pixel wide", {{0.2, -30, 0}, {0.7, -30, 0}, {0.4, 30, 0}}, RedAlongX},
        {"beside the picture", {{100, 100, 0}, {150, 120, 0}, {120, 160, 0}}, RedAlongX},
    };
    const TPoint offset{80, 60};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool wrote = false;
        const auto r = Render(160, 120, [&](const TPixelView& pic) {
            wrote = FillPolygon(pic, offset, c.points, c.M);
        });
        EXPECT_EQ(wrote, !r.Empty());
        for (int y = 0; y < r.Height; ++y)
            for (int x = 0; x < r.Width; ++x) {
                const std::optional<TPackedColor> read =
                    FilledColorAt(c.points, c.M, TPoint{x - offset.X, y - offset.Y});
                ASSERT_EQ(read.has_value(), r.WrittenAt(x, y)) << x << ", " << y;
                if (read) {
                    const auto bgr = r.At(x, y);
                    ASSERT_EQ(*read, PackColor(bgr[2], bgr[1], bgr[0])) << x << ", " << y;
                }
            }
    }
}

// Nothing that reaches the fill may write outside the picture or convert a NaN or an infinity
// to an integer.
TEST(ShadedFill, BadInputStaysInsideThePicture) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Added to such an offset, even the ordinary triangle's coordinates leave the range of int32:
    // 9 + 2147483647 no longer fits.
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    const TMatrix identity = MakeMatrix({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    // Shared by the cases in which the matrix, the offset or the picture's size is the unusual
    // part.
    const std::vector<TVect> triangle = {{0, 0, 0}, {9, 1, 0}, {3, 9, 0}};
    struct Case {
        const char* what;
        std::vector<TVect> points;
        TMatrix M;
        TPoint offset;
        int width, height;
    } const cases[] = {
        {"NaN corner", {{0, 0, 0}, {nan, 5, 0}, {5, 9, 0}}, identity, {8, 8}, 16, 16},
        {"NaN height", {{0, 0, 0}, {5, nan, 0}, {5, 9, 0}}, identity, {8, 8}, 16, 16},
        {"infinite width", {{-inf, 0, 0}, {5, 3, 0}, {5, 9, 0}}, identity, {8, 8}, 16, 16},
        {"infinite height", {{0, -inf, 0}, {5, 3, 0}, {5, 9, 0}}, identity, {8, 8}, 16, 16},
        {"beyond every integer",
         {{-1e300, -1e300, 0}, {1e300, 0, 1e300}, {0, 1e300, 0}},
         identity,
         {8, 8},
         16,
         16},
        {"NaN matrix", triangle, MakeMatrix({nan, 0, 0}, {}, {}), {8, 8}, 16, 16},
        {"huge colours", triangle, MakeMatrix({1e30, 0, 0}, {}, {}), {8, 8}, 16, 16},
        {"offsets at the ends of int32", triangle, identity, {lowest, highest}, 16, 16},
        {"offsets at the other ends", triangle, identity, {highest, lowest}, 16, 16},
        {"no pixels", triangle, identity, {0, 0}, 0, 0},
        {"no columns", triangle, identity, {0, 0}, 0, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is dropped because no particular pixels are expected; the guard check inside
        // Render is the assertion.
        Render(c.width, c.height,
               [&](const TPixelView& pic) { FillPolygon(pic, c.offset, c.points, c.M); });
    }
}

// A triangle with its three points on one height has no area and draws nothing.
TEST(ShadedFill, FlatTriangleDrawsNothing) {
    const auto r = Render(16, 4, [&](const TPixelView& pic) {
        // FillTrapezoid does draw a row when its top and bottom have the same height, as the
        // one-pixel case above shows, so here FillTriangle must come out empty by itself.
        FillTriangle(pic, {0, 1}, {1, 0.2, 0}, {14, 0.2, 0}, {7, 0.2, 0}, RedAlongX);
    });
    EXPECT_TRUE(r.Empty());
}

// Every level's kernels fill whole views with the reference's bytes: sections at several depths
// and the six faces of a cube turned several ways, at sizes from a pixel to a large window, in
// either row order, with the faces' views reaching past the picture's edges.
TEST(ShadedFill, EveryKernelLevelFillsTheReferenceBytes) {
    // Widths such as 3, 9, 123 and 1283 are no multiples of 4, 8 or 16, so a kernel that handles
    // pixels in groups of those sizes has some left over.
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {3, 40}, {9, 7}, {123, 77}, {640, 481}, {1283, 961}};
    std::mt19937 random(99);
    std::uniform_real_distribution<double> turn(0, 2 * std::numbers::pi);
    for (const auto size : sizes)
        for (int orientation = 0; orientation < 4; ++orientation) {
            TCubeState s;
            s.InitBaseMatrix();
            s.CalcViewGeometry(size.width, size.height);
            s.Kipp = turn(random) / 2;
            s.Dreh = turn(random);
            s.Rota = turn(random);
            s.CalcTransform();
            // Binds a pair of kernels into a drawing that Render can call. The pair is captured by
            // value because the returned lambda outlives this one's parameters; s is captured by
            // reference and lives until the end of the orientation.
            const auto draw = [&](TSpanWriter write, TRowSetUp setUp) {
                return [&, write, setUp](const TPixelView& pic) {
                    for (const double h : {-150.0, 0.0, 90.0}) {
                        TAVect P;
                        // Scaled by MainScale, so that the cuts keep their place in the cube at
                        // every window size. A cut with fewer than three points needs no check,
                        // since FillPolygon then draws nothing.
                        CutPolygon(s.MainCorners, P, h * s.MainScale);
                        FillPolygon(pic, s.BmpCentre, P, s.ViewMatrix, write, setUp);
                    }
                    TVect Q[4];
                    for (int f = 0; f < 6; ++f) {
                        s.GetFace(f, Q);
                        // Drawn after the sections and around another point, so later fills can
                        // overwrite earlier ones. The order has to be the same for the reference
                        // and the kernels.
                        FillPolygon(pic, {s.BmpWidth / 5, s.BmpHeight / 4}, Q, s.ViewMatrix, write,
                                    setUp);
                    }
                };
            };
            for (const bool bottomUp : {false, true}) {
                // Rendered once per row order and then compared with each usable kernel level,
                // which must write the same pixels as well as the same colours.
                const auto reference = Render(size.width, size.height,
                                              draw(WriteSpanPortable, SetUpRowsPortable), bottomUp);
                for (const TPixelKernels& kernels : UsablePixelKernels())
                    EXPECT_TRUE(Render(size.width, size.height,
                                       draw(kernels.WriteSpan, kernels.SetUpRows),
                                       bottomUp) == reference)
                        << kernels.Name << ", " << size.width << " x " << size.height
                        << ", orientation " << orientation << (bottomUp ? ", bottom-up" : "");
            }
        }
}
