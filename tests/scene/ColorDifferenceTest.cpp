#include "scene/ColorDifference.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <numbers>

namespace {

struct LabPair {
    TLab first, second;
    double deltaE; // as printed, four decimals
};

// The test data of Sharma, Wu and Dalal (2005), all 34 pairs. Pairs 7 and 8 have one chroma of
// zero; 9 to 16 put the two hues about 180 degrees apart, on either side of the mean's wrap.
const LabPair SharmaPairs[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

// One unit in the fourth decimal, to which the published values are rounded.
constexpr double PrintedTolerance = 0.0001;

} // namespace

TEST(ColorDifference, DeltaE2000MatchesSharmaWuDalal) {
    int row = 0;
    for (const auto& p : SharmaPairs) {
        SCOPED_TRACE(testing::Message() << "pair " << ++row);
        EXPECT_NEAR(DeltaE2000(p.first, p.second), p.deltaE, PrintedTolerance);
    }
    EXPECT_EQ(row, 34);
}

// Swapping the samples flips the sign of ΔL', ΔC' and ΔH' together, so nothing may change.
TEST(ColorDifference, DeltaE2000IsSymmetricAndZeroOnItself) {
    int row = 0;
    for (const auto& p : SharmaPairs) {
        SCOPED_TRACE(testing::Message() << "pair " << ++row);
        EXPECT_DOUBLE_EQ(DeltaE2000(p.second, p.first), DeltaE2000(p.first, p.second));
        EXPECT_EQ(DeltaE2000(p.first, p.first), 0);
        EXPECT_EQ(DeltaE2000(p.second, p.second), 0);
    }
}

// Expected distances worked out by hand from M1 and M2 and the sRGB curve: red's l, m, s are the
// cube roots of M1's first column, blue's of its third, and a grey's are all the cube root of
// its linear value since M1's rows sum to 1.
TEST(ColorDifference, DeltaEOkKnownValues) {
    const struct {
        TRGB8 first, second;
        double distance, tolerance;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 1.0, 1e-6},
        {{255, 255, 255},
         {128, 128, 128},
         1 - std::cbrt(std::pow((128 / 255.0 + 0.055) / 1.055, 2.4)),
         1e-7},
        {{255, 0, 0}, {0, 0, 255}, 0.5370898, 1e-7},
        {{18, 52, 86}, {183, 27, 99}, 0.3003867, 1e-7},
        {{0, 0, 0}, {0, 0, 0}, 0, 0},
        {{18, 52, 86}, {18, 52, 86}, 0, 0},
        {{255, 255, 255}, {255, 255, 255}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "RGB " << c.first.R << "," << c.first.G << "," << c.first.B << " to "
                     << c.second.R << "," << c.second.G << "," << c.second.B);
        const double forward = DeltaEOk(c.first, c.second);
        const double backward = DeltaEOk(c.second, c.first);
        EXPECT_NEAR(forward, c.distance, c.tolerance);
        EXPECT_EQ(backward, forward);
    }
}

// The red and blue of CSS Color 4, oklch(62.796% 0.25768 29.234) and oklch(45.201% 0.31321
// 264.052), apart by the law of cosines in the a-b plane.
TEST(ColorDifference, DeltaEOkAgreesWithPublishedOklch) {
    const double dL = 0.62796 - 0.45201, c1 = 0.25768, c2 = 0.31321;
    const double dh = (264.052 - 29.234) * std::numbers::pi / 180;
    const double expected = std::sqrt(dL * dL + c1 * c1 + c2 * c2 - 2 * c1 * c2 * std::cos(dh));
    EXPECT_NEAR(DeltaEOk({255, 0, 0}, {0, 0, 255}), expected, 1e-5);
}

TEST(ColorDifference, RelativeLuminanceWeightsAndCurve) {
    EXPECT_EQ(RelativeLuminance(0, 0, 0), 0);
    EXPECT_NEAR(RelativeLuminance(255, 255, 255), 1, 1e-12);
    EXPECT_NEAR(RelativeLuminance(255, 0, 0), 0.2126, 1e-12);
    EXPECT_NEAR(RelativeLuminance(0, 255, 0), 0.7152, 1e-12);
    EXPECT_NEAR(RelativeLuminance(0, 0, 255), 0.0722, 1e-12);
    // 10/255 lies below the knee at 0.04045, 11/255 above it.
    EXPECT_NEAR(RelativeLuminance(10, 10, 10), 10 / 255.0 / 12.92, 1e-12);
    EXPECT_NEAR(RelativeLuminance(11, 11, 11), std::pow((11 / 255.0 + 0.055) / 1.055, 2.4), 1e-12);
}

// Ratios as the WCAG definition gives them, from the luminances of white, black and the
// primaries (the coefficients themselves), and the greys contrast checkers are known by.
TEST(ColorDifference, ContrastRatioKnownPairs) {
    const TRGB8 white{255, 255, 255}, black{0, 0, 0};
    const struct {
        TRGB8 first, second;
        double ratio, tolerance;
    } cases[] = {
        {black, white, 21, 1e-12},
        {{255, 0, 0}, white, 1.05 / (0.2126 + 0.05), 1e-12},
        {{0, 0, 255}, white, 1.05 / (0.0722 + 0.05), 1e-12},
        {{0, 255, 0}, black, (0.7152 + 0.05) / 0.05, 1e-12},
        {{0x77, 0x77, 0x77}, white, 4.48, 0.005},
        {{0x76, 0x76, 0x76}, white, 4.54, 0.005},
        {{0x59, 0x59, 0x59}, white, 7.00, 0.005},
        {{0x94, 0x94, 0x94}, white, 3.03, 0.005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "RGB " << c.first.R << "," << c.first.G << "," << c.first.B << " on "
                     << c.second.R << "," << c.second.G << "," << c.second.B);
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, c.tolerance);
        EXPECT_EQ(ContrastRatio(c.second, c.first), ContrastRatio(c.first, c.second));
    }
}

TEST(ColorDifference, ContrastOfAColourWithItselfIsOne) {
    for (const TRGB8 c : {TRGB8{0, 0, 0}, TRGB8{255, 255, 255}, TRGB8{18, 52, 86},
                          TRGB8{183, 27, 99}, TRGB8{0x77, 0x77, 0x77}})
        EXPECT_EQ(ContrastRatio(c, c), 1) << c.R << "," << c.G << "," << c.B;
}

// Each threshold passes exactly at its value and fails at the next double below it.
TEST(ColorDifference, ContrastLevelsAtTheirEdges) {
    const auto below = [](double x) { return std::nextafter(x, 0.0); };
    const struct {
        double ratio;
        bool normalAA, normalAAA, largeAA, largeAAA;
    } cases[] = {
        {1, false, false, false, false}, {below(3), false, false, false, false},
        {3, false, false, true, false},  {below(4.5), false, false, true, false},
        {4.5, true, false, true, true},  {below(7), true, false, true, true},
        {7, true, true, true, true},     {21, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << std::setprecision(17) << c.ratio);
        const TContrastLevels levels = ContrastLevels(c.ratio);
        EXPECT_EQ(levels.NormalAA, c.normalAA);
        EXPECT_EQ(levels.NormalAAA, c.normalAAA);
        EXPECT_EQ(levels.LargeAA, c.largeAA);
        EXPECT_EQ(levels.LargeAAA, c.largeAAA);
    }
}

// The greys either side of the AA line for normal text on white: #777777 prints as 4.48 and
// fails, #767676 passes; #595959 reaches AAA where #5A5A5A does not.
TEST(ColorDifference, ContrastLevelsOfKnownGreysOnWhite) {
    const TRGB8 white{255, 255, 255};
    const TContrastLevels c777 = ContrastLevels(ContrastRatio({0x77, 0x77, 0x77}, white));
    EXPECT_FALSE(c777.NormalAA);
    EXPECT_TRUE(c777.LargeAA);
    EXPECT_FALSE(c777.LargeAAA);
    const TContrastLevels c767 = ContrastLevels(ContrastRatio({0x76, 0x76, 0x76}, white));
    EXPECT_TRUE(c767.NormalAA);
    EXPECT_TRUE(c767.LargeAAA);
    EXPECT_FALSE(c767.NormalAAA);
    EXPECT_TRUE(ContrastLevels(ContrastRatio({0x59, 0x59, 0x59}, white)).NormalAAA);
    EXPECT_FALSE(ContrastLevels(ContrastRatio({0x5A, 0x5A, 0x5A}, white)).NormalAAA);
    EXPECT_TRUE(ContrastLevels(ContrastRatio({0x94, 0x94, 0x94}, white)).LargeAA);
    EXPECT_FALSE(ContrastLevels(ContrastRatio({0x95, 0x95, 0x95}, white)).LargeAA);
}
