#include "render/FilledColumns.h"

#include "render/ShadedFill.h"
#include "scene/CubeState.h"
#include "scene/SectionPolygon.h"

#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Fills P on two pictures of opposite bytes and checks that every column said to be surely
// filled was written in both; returns those columns and all written pixels.
struct TCoverage {
    int64_t Sure = 0, Written = 0;
};

TCoverage ExpectSureColumnsWritten(const TAVect& P, const TMatrix& M) {
    const int size = 700;
    const TPoint offset{size / 2, size / 2};
    std::vector<uint8_t> dark(size_t(3) * size * size, 0), light(dark.size(), 0xFF);
    for (std::vector<uint8_t>* bytes : {&dark, &light})
        FillPolygon(TPixelView{bytes->data(), 3 * size, size, size}, offset, P, M);
    TCoverage coverage;
    for (int y = 0; y < size; ++y) {
        const auto written = [&](int x) {
            const size_t i = 3 * (size_t(y) * size + x);
            return dark[i] == light[i] && dark[i + 1] == light[i + 1] &&
                   dark[i + 2] == light[i + 2];
        };
        for (int x = 0; x < size; ++x)
            coverage.Written += written(x);
        const TColumnRange sure = TSurelyFilled(P).Row(y - offset.Y);
        for (int32_t x = sure.First; x <= sure.Last; ++x) {
            EXPECT_TRUE(written(x + offset.X)) << "view pixel " << x << ", " << y - offset.Y;
            ++coverage.Sure;
        }
    }
    return coverage;
}

} // namespace

// Sections of the cube turned at random, at depths through it, and thin slivers at its corners
// with corners at odd fractions of a pixel.
TEST(FilledColumns, EverySureColumnIsWrittenByTheFill) {
    TCubeState s;
    s.InitBaseMatrix();
    s.MainScale = 1.1;
    std::mt19937 random(77);
    std::uniform_real_distribution<double> turn(0, 2 * std::numbers::pi);
    TCoverage all;
    int sections = 0;
    for (int orientation = 0; orientation < 12; ++orientation) {
        s.Kipp = turn(random) / 2;
        s.Dreh = turn(random);
        s.Rota = turn(random);
        s.CalcTransform();
        for (const double h : {-215.3, -150.0, -0.4, 0.0, 99.7, 221.0}) {
            TAVect P;
            CutPolygon(s.MainCorners, P, h);
            if (P.size() < 3)
                continue;
            ++sections;
            SCOPED_TRACE(::testing::Message() << "depth " << h << ", orientation " << orientation);
            const TCoverage c = ExpectSureColumnsWritten(P, s.ViewMatrix);
            EXPECT_LE(c.Sure, c.Written);
            all.Sure += c.Sure;
            all.Written += c.Written;
        }
    }
    EXPECT_GE(sections, 40);
    // Only a band of about a pixel along the edges is left out.
    EXPECT_GT(double(all.Sure), 0.95 * double(all.Written));
}

TEST(FilledColumns, NoneNearTheTopAndBottomOrForTooFewCorners) {
    const TAVect triangle = {{0.5, 10.2, 0}, {30.5, 40.7, 0}, {-20.25, 40.7, 0}};
    EXPECT_TRUE(TSurelyFilled(triangle).Row(10).Empty());
    EXPECT_TRUE(TSurelyFilled(triangle).Row(11).Empty());
    EXPECT_FALSE(TSurelyFilled(triangle).Row(12).Empty());
    EXPECT_FALSE(TSurelyFilled(triangle).Row(39).Empty());
    EXPECT_TRUE(TSurelyFilled(triangle).Row(40).Empty());
    const TColumnRange row = TSurelyFilled(triangle).Row(39);
    EXPECT_GE(row.First, -19);
    EXPECT_LE(row.Last, 29);
    EXPECT_TRUE(TSurelyFilled(TAVect(triangle.begin(), triangle.begin() + 2)).Row(20).Empty());
}
