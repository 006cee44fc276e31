#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t Ink = 0x00C0C0C0, Gap = 0x00FFFFFF;
constexpr uint8_t Untouched = 0x5A;

// A picture with a margin of guard bytes on every side.
struct GuardedPicture {
    int Width, Height, Bytes;
    static constexpr int Margin = 8;
    std::vector<uint8_t> Memory;

    GuardedPicture(int W, int H, int BytesPerPixel)
        : Width(W), Height(H), Bytes(BytesPerPixel),
          Memory(size_t((W + 2 * Margin) * BytesPerPixel * (H + 2 * Margin)), Untouched) {}
    ptrdiff_t Stride() const { return ptrdiff_t(Width + 2 * Margin) * Bytes; }
    TRasterPicture Raster() {
        return {Memory.data() + Margin * Stride() + Margin * Bytes, Stride(), Width, Height, Bytes};
    }
    // The colour 0x00BBGGRR of a pixel, or -1 where nothing was written; X and Y may be in the
    // margin.
    int64_t At(int X, int Y) const {
        const uint8_t* p = Memory.data() + (Y + Margin) * Stride() + (X + Margin) * Bytes;
        if (p[0] == Untouched && p[1] == Untouched && p[2] == Untouched)
            return -1;
        return int64_t(p[0]) << 16 | p[1] << 8 | p[2];
    }
    std::set<std::pair<int, int>> Written() const {
        std::set<std::pair<int, int>> pixels;
        for (int y = -Margin; y < Height + Margin; ++y)
            for (int x = -Margin; x < Width + Margin; ++x)
                if (At(x, y) >= 0)
                    pixels.insert({x, y});
        return pixels;
    }
};

} // namespace

TEST(Raster, SmallLinesGiveTheirPixels) {
    using Pixels = std::vector<std::pair<int, int>>;
    const struct {
        int X1, Y1, X2, Y2;
        Pixels Expected;
    } cases[] = {
        {2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {3, 1, 3, 4, {{3, 1}, {3, 2}, {3, 3}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        // Halves go to the smaller coordinate, in either direction.
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {1, 6, 2, 0, {{1, 6}, {1, 5}, {1, 4}, {1, 3}, {2, 2}, {2, 1}}},
        {2, 0, 1, 6, {{2, 0}, {2, 1}, {2, 2}, {1, 3}, {1, 4}, {1, 5}}},
        {5, 5, 5, 5, {}},
    };
    for (const auto& c : cases) {
        GuardedPicture picture(8, 8, 3);
        RasterLine(picture.Raster(), c.X1, c.Y1, c.X2, c.Y2, Ink, nullptr);
        const std::set<std::pair<int, int>> expected(c.Expected.begin(), c.Expected.end());
        EXPECT_EQ(picture.Written(), expected)
            << c.X1 << "," << c.Y1 << " to " << c.X2 << "," << c.Y2;
    }
}

// Random lines inside the picture: one pixel per step along the longer axis, from the start
// on and without the end, each the nearest to the exact line; on 24 and 32 bits alike.
TEST(Raster, RandomLinesFollowTheExactLine) {
    std::mt19937 random(7);
    for (int n = 0; n < 2000; ++n) {
        const int x1 = int(random() % 40), y1 = int(random() % 30);
        const int x2 = int(random() % 40), y2 = int(random() % 30);
        GuardedPicture bgr(40, 30, 3), rgbx(40, 30, 4);
        RasterLine(bgr.Raster(), x1, y1, x2, y2, Ink, nullptr);
        RasterLine(rgbx.Raster(), x1, y1, x2, y2, Ink, nullptr);
        const auto pixels = bgr.Written();
        ASSERT_EQ(pixels, rgbx.Written());
        const int dx = x2 - x1, dy = y2 - y1, steps = std::max(std::abs(dx), std::abs(dy));
        ASSERT_EQ(int(pixels.size()), steps);
        if (steps == 0)
            continue;
        EXPECT_TRUE(pixels.count({x1, y1}));
        EXPECT_FALSE(pixels.count({x2, y2}));
        for (const auto& [x, y] : pixels) {
            ASSERT_EQ(bgr.At(x, y), Ink);
            // Off the exact line by at most half a pixel across the longer axis.
            const double distance = std::abs(dx) >= std::abs(dy)
                                        ? std::abs(y1 + double(x - x1) * dy / dx - y)
                                        : std::abs(x1 + double(y - y1) * dx / dy - x);
            ASSERT_LE(distance, 0.5) << x1 << "," << y1 << " to " << x2 << "," << y2;
        }
    }
}

// An edge shared by two faces is drawn once each way: both must light the same pixels, apart from
// the first pixel, which each direction draws, and the last, which each leaves out.
TEST(Raster, ALineAndItsReverseDifferOnlyInTheirEnds) {
    std::mt19937 random(11);
    for (int n = 0; n < 2000; ++n) {
        const int x1 = int(random() % 40), y1 = int(random() % 30);
        const int x2 = int(random() % 40), y2 = int(random() % 30);
        GuardedPicture forth(40, 30, 3), back(40, 30, 3);
        RasterLine(forth.Raster(), x1, y1, x2, y2, Ink, nullptr);
        RasterLine(back.Raster(), x2, y2, x1, y1, Ink, nullptr);
        auto there = forth.Written(), home = back.Written();
        there.erase({x1, y1});
        home.erase({x2, y2});
        ASSERT_EQ(there, home) << x1 << "," << y1 << " to " << x2 << "," << y2;
    }
}

TEST(Raster, DottedLinesAlternateWithTheGapColour) {
    GuardedPicture picture(12, 3, 4);
    RasterLine(picture.Raster(), 0, 1, 11, 1, Ink, &Gap);
    for (int x = 0; x < 11; ++x)
        EXPECT_EQ(picture.At(x, 1), x % 2 == 0 ? Ink : Gap) << x;
    EXPECT_EQ(picture.At(11, 1), -1);
    EXPECT_EQ(picture.Memory[size_t(picture.Stride() * (1 + GuardedPicture::Margin) +
                                    4 * GuardedPicture::Margin + 3)],
              0xFF)
        << "32-bit pixels are opaque";
}

// A line that leaves the picture draws the part of it that lies inside, as the same line would
// in a larger picture, and nothing outside; ends far away cost no more than the picture's size.
TEST(Raster, LinesAreClippedToThePicture) {
    std::mt19937 random(11);
    for (int n = 0; n < 500; ++n) {
        const auto coordinate = [&] { return int(random() % 80) - 20; };
        const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
        GuardedPicture small(40, 40, 3), large(120, 120, 3);
        RasterLine(small.Raster(), x1, y1, x2, y2, Ink, &Gap);
        RasterLine(large.Raster(), x1 + 40, y1 + 40, x2 + 40, y2 + 40, Ink, &Gap);
        for (int y = -GuardedPicture::Margin; y < 40 + GuardedPicture::Margin; ++y)
            for (int x = -GuardedPicture::Margin; x < 40 + GuardedPicture::Margin; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < 40 && y < 40;
                ASSERT_EQ(small.At(x, y), inside ? large.At(x + 40, y + 40) : -1)
                    << x1 << "," << y1 << " to " << x2 << "," << y2 << " at " << x << "," << y;
            }
    }
    GuardedPicture picture(30, 20, 3);
    const int32_t far = std::numeric_limits<int32_t>::max(),
                  near = std::numeric_limits<int32_t>::min();
    RasterLine(picture.Raster(), near, near, far, far, Ink, nullptr);
    RasterLine(picture.Raster(), near, 10, far, 10, Ink, nullptr);
    RasterLine(picture.Raster(), far, 3, near, 17, Ink, nullptr);
    for (const auto& [x, y] : picture.Written())
        ASSERT_TRUE(x >= 0 && y >= 0 && x < 30 && y < 20) << x << "," << y;
    EXPECT_EQ(picture.At(0, 10), Ink);
    EXPECT_EQ(picture.At(29, 10), Ink);
}

TEST(Raster, FillCoversTheRectangleInsideThePicture) {
    const struct {
        int Left, Top, Right, Bottom;
    } rectangles[] = {{0, 0, 9, 7}, {2, 3, 5, 4}, {-4, -4, 3, 2}, {6, 5, 40, 40}, {3, 3, 3, 6}};
    for (const auto& r : rectangles)
        for (const int bytes : {3, 4}) {
            GuardedPicture picture(9, 7, bytes);
            RasterFill(picture.Raster(), r.Left, r.Top, r.Right, r.Bottom, Ink);
            for (int y = -GuardedPicture::Margin; y < 7 + GuardedPicture::Margin; ++y)
                for (int x = -GuardedPicture::Margin; x < 9 + GuardedPicture::Margin; ++x) {
                    const bool inside = x >= 0 && y >= 0 && x < 9 && y < 7 && x >= r.Left &&
                                        x < r.Right && y >= r.Top && y < r.Bottom;
                    ASSERT_EQ(picture.At(x, y), inside ? int64_t(Ink) : -1)
                        << bytes << " bytes, " << x << "," << y << " of " << r.Left << "," << r.Top
                        << " to " << r.Right << "," << r.Bottom;
                }
        }
}
