#include "scene/ColorScience.h"

#include <gtest/gtest.h>

namespace {

struct Reference {
    int rgb[3];
    double lab[3];
    double oklch[3]; // L 0..1, C, hue in degrees
};

} // namespace

// CIE L*a*b* (D65) and OKLCH of the primaries and one dark blue, from the published formulas
// (CSS Color 4 gives red as oklch(62.796% 0.25768 29.234)).
TEST(ColorScience, LabAndOklchMatchPublishedValues) {
    const Reference cases[] = {
        {{255, 0, 0}, {53.2408, 80.0925, 67.2032}, {0.627955, 0.257683, 29.2339}},
        {{0, 255, 0}, {87.7347, -86.1827, 83.1793}, {0.866440, 0.294827, 142.4953}},
        {{0, 0, 255}, {32.2970, 79.1875, -107.8602}, {0.452014, 0.313214, 264.0520}},
        {{18, 52, 86}, {21.0417, 1.0539, -24.1012}, {0.319168, 0.072455, 251.1684}},
        {{183, 27, 99}, {40.8242, 62.8722, -0.2646}, {0.515316, 0.193536, 359.9997}},
    };
    for (const auto& c : cases) {
        const TLab lab = RGBToLab(c.rgb[0], c.rgb[1], c.rgb[2]);
        const TOklch lch = RGBToOklch(c.rgb[0], c.rgb[1], c.rgb[2]);
        SCOPED_TRACE(testing::Message()
                     << "RGB " << c.rgb[0] << "," << c.rgb[1] << "," << c.rgb[2]);
        EXPECT_NEAR(lab.L, c.lab[0], 1e-3);
        EXPECT_NEAR(lab.A, c.lab[1], 1e-3);
        EXPECT_NEAR(lab.B, c.lab[2], 1e-3);
        EXPECT_NEAR(lch.L, c.oklch[0], 1e-5);
        EXPECT_NEAR(lch.C, c.oklch[1], 1e-5);
        ASSERT_TRUE(lch.Hue.has_value());
        EXPECT_NEAR(*lch.Hue, c.oklch[2], 1e-3);
    }
}

// Every grey from black to white: no chroma and no hue, in OKLCH and HSV; a* and b* at zero.
TEST(ColorScience, GreysHaveNoHue) {
    for (int v = 0; v <= 255; ++v) {
        const THSV hsv = RGBToHSV(v, v, v);
        const TLab lab = RGBToLab(v, v, v);
        const TOklch lch = RGBToOklch(v, v, v);
        SCOPED_TRACE(testing::Message() << "grey " << v);
        EXPECT_FALSE(hsv.Hue.has_value());
        EXPECT_EQ(hsv.Saturation, 0);
        EXPECT_DOUBLE_EQ(hsv.Value, v / 255.0);
        EXPECT_NEAR(lab.A, 0, 1e-4);
        EXPECT_NEAR(lab.B, 0, 1e-4);
        EXPECT_EQ(lch.C, 0);
        EXPECT_FALSE(lch.Hue.has_value());
    }
    EXPECT_NEAR(RGBToLab(255, 255, 255).L, 100, 1e-4);
    EXPECT_NEAR(RGBToOklch(255, 255, 255).L, 1, 1e-6);
    EXPECT_EQ(RGBToLab(0, 0, 0).L, 0);
    EXPECT_EQ(RGBToOklch(0, 0, 0).L, 0);
    // Below the knee of the transfer curve and of L*'s cube root, the linear pieces.
    EXPECT_NEAR(RGBToLab(1, 1, 1).L, 0.2741, 1e-4);
}

TEST(ColorScience, HSVHueBySector) {
    const struct {
        int rgb[3];
        double hue, saturation, value;
    } cases[] = {
        {{255, 0, 0}, 0, 1, 1},
        {{255, 255, 0}, 60, 1, 1},
        {{0, 255, 0}, 120, 1, 1},
        {{0, 0, 255}, 240, 1, 1},
        {{255, 0, 255}, 300, 1, 1},
        {{18, 52, 86}, 210, 68 / 86.0, 86 / 255.0},
        {{255, 0, 1}, 360 - 60 / 255.0, 1, 1},
        {{100, 150, 50}, 90, 100 / 150.0, 150 / 255.0},
    };
    for (const auto& c : cases) {
        const THSV hsv = RGBToHSV(c.rgb[0], c.rgb[1], c.rgb[2]);
        SCOPED_TRACE(testing::Message()
                     << "RGB " << c.rgb[0] << "," << c.rgb[1] << "," << c.rgb[2]);
        ASSERT_TRUE(hsv.Hue.has_value());
        EXPECT_NEAR(*hsv.Hue, c.hue, 1e-9);
        EXPECT_NEAR(hsv.Saturation, c.saturation, 1e-12);
        EXPECT_NEAR(hsv.Value, c.value, 1e-12);
    }
}

// Over a grid of the cube every readout stays in its range and every hue below a full turn.
TEST(ColorScience, ReadoutsStayInRange) {
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15) {
                const THSV hsv = RGBToHSV(r, g, b);
                const TLab lab = RGBToLab(r, g, b);
                const TOklch lch = RGBToOklch(r, g, b);
                SCOPED_TRACE(testing::Message() << "RGB " << r << "," << g << "," << b);
                for (const auto& hue : {hsv.Hue, lch.Hue})
                    if (hue) {
                        EXPECT_GE(*hue, 0);
                        EXPECT_LT(*hue, 360);
                    }
                EXPECT_GE(lab.L, 0);
                EXPECT_LE(lab.L, 100.0001);
                EXPECT_GE(lch.L, 0);
                EXPECT_LE(lch.L, 1.000001);
                EXPECT_GE(lch.C, 0);
                EXPECT_LE(lch.C, 0.33);
            }
}
