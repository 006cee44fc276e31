/*
 * Checks the conversions between RGB and HSL, both on packed colours and on fractions from 0 to 1,
 * and the step from a cube position to a colour. Fixed tables pin single results, a separate test
 * pins the rounding at exact half steps, and two sweeps look for channels that leave their range.
 */
#include "scene/ColorSpaces.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// Failed comparisons then print a colour as eight hex digits, which with the terminator take 9 of
// the 16 bytes.
std::string Hex(TPackedColor c) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", unsigned(c));
    return text;
}

struct Conversion {
    int in[3];
    int out[3];
};

} // namespace

// Hue, saturation and lightness run from 0 to 240, so hue 40 is 60 degrees, and 0 and 240 are both
// red. For (20, 120, 60), h = 1/12, s = 0.5 and l = 0.25 give the channels 0.375, 0.25 and 0.125;
// times 255 they round to 96, 64, 32.
TEST(ColorSpaces, HSLToRGBColorTable) {
    const Conversion cases[] = {
        {{0, 240, 120}, {255, 0, 0}},       {{40, 240, 120}, {255, 255, 0}},
        {{80, 240, 120}, {0, 255, 0}},      {{160, 240, 120}, {0, 0, 255}},
        {{240, 240, 120}, {255, 0, 0}},     {{20, 120, 60}, {96, 64, 32}},
        {{140, 114, 141}, {100, 150, 200}}, {{200, 0, 60}, {64, 64, 64}},
        {{0, 0, 120}, {128, 128, 128}},     {{0, 0, 240}, {255, 255, 255}},
        {{77, 199, 0}, {0, 0, 0}},          {{13, 144, 118}, {201, 99, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(HSLToRGBColor(PackColor(c.in[0], c.in[1], c.in[2]))),
                  Hex(PackColor(c.out[0], c.out[1], c.out[2])))
            << "HSL " << c.in[0] << "," << c.in[1] << "," << c.in[2];
}

TEST(ColorSpaces, RGBToHSLColorTable) {
    // (200, 100, 50) has hue 20 degrees or 13.3 steps, saturation 150/250 * 240 = 144 and
    // lightness 117.6. The other table turns the rounded (13, 144, 118) into (201, 99, 50), so a
    // round trip need not be exact.
    const Conversion cases[] = {
        {{255, 0, 0}, {0, 240, 120}},   {{0, 255, 0}, {80, 240, 120}},
        {{0, 0, 255}, {160, 240, 120}}, {{255, 128, 0}, {20, 240, 120}},
        {{96, 64, 32}, {20, 120, 60}},  {{100, 150, 200}, {140, 114, 141}},
        {{128, 128, 128}, {0, 0, 120}}, {{255, 255, 255}, {0, 0, 240}},
        {{0, 0, 0}, {0, 0, 0}},         {{255, 0, 1}, {240, 240, 120}},
        {{1, 0, 0}, {0, 240, 0}},       {{200, 100, 50}, {13, 144, 118}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(RGBToHSLColor(PackColor(c.in[0], c.in[1], c.in[2]))),
                  Hex(PackColor(c.out[0], c.out[1], c.out[2])))
            << "RGB " << c.in[0] << "," << c.in[1] << "," << c.in[2];
}

// The conversions carry a 64-bit mantissa. At these exact half steps plain doubles would land one
// step away: the greys would be 94, 110, 162, 212 and 246, the hue of (0, 1, 80) 160, and
// HSL (0, 16, 180) would give red 195.
TEST(ColorSpaces, HalfStepsFollowExtendedPrecision) {
    // 88 / 240 * 255 is 93.5 and must give 93, while 104 gives 110.5 and must give 111: neither
    // rounding halves up nor rounding them to even produces this list.
    const int lightness[] = {88, 104, 152, 200, 232};
    const int grey[] = {93, 111, 161, 213, 247};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(HSLToRGBColor(PackColor(0, 0, lightness[i])),
                  PackColor(grey[i], grey[i], grey[i]))
            << "lightness " << lightness[i];
    // The exact hue is (4 - 1/80) * 40 = 159.5 steps.
    EXPECT_EQ(Hex(RGBToHSLColor(PackColor(0, 1, 80))), Hex(PackColor(159, 240, 38)));
    EXPECT_EQ(Hex(HSLToRGBColor(PackColor(0, 16, 180))), Hex(PackColor(196, 187, 187)));
}

// Every channel stays within its range before it is packed, where a wrap-around would hide.
TEST(ColorSpaces, EveryColourConvertsIntoRange) {
    for (uint32_t c = 0; c < (1u << 24); ++c) {
        double h, s, l;
        RGBToHSL(ColorByte(c, 0) / 255.0, ColorByte(c, 1) / 255.0, ColorByte(c, 2) / 255.0, h, s,
                 l);
        // Written as a negated conjunction so that a NaN, for which each comparison is false,
        // fails as well.
        if (!(h >= 0 && h <= 1 && s >= 0 && s <= 1 && l >= 0 && l <= 1))
            FAIL() << "RGB " << Hex(c) << " gives " << h << ", " << s << ", " << l;
    }
    for (int h = 0; h <= 240; ++h)
        for (int s = 0; s <= 240; ++s)
            for (int l = 0; l <= 240; ++l) {
                double rgb[3];
                HSLToRGB(h / 240.0, s / 240.0, l / 240.0, rgb[0], rgb[1], rgb[2]);
                for (const double channel : rgb)
                    if (!(channel >= 0 && channel <= 1))
                        FAIL() << "HSL " << h << "," << s << "," << l << " gives " << channel;
            }
}

TEST(ColorSpaces, PosToRGB) {
    struct Case {
        TVect p;
        int rgb[3];
        bool inside;
    } const cases[] = {
        {{-128, 0, 127}, {0, 128, 255}, true},      {{-128.5, -128.5, -128.5}, {0, 0, 0}, true},
        {{127.5, 0, 0}, {255, 128, 128}, false},    {{300, -300, 0}, {255, 0, 128}, false},
        {{1e300, -1e300, 0}, {255, 0, 128}, false}, {{0, std::nan(""), 0}, {128, 0, 128}, false},
        {{-INFINITY, 0, 0}, {0, 128, 128}, false},
    };
    for (const auto& c : cases) {
        // The top byte must survive the call, and the channels are written even when the result is
        // false.
        TPackedColor color = 0xAB000000;
        EXPECT_EQ(PosToRGB(c.p, color), c.inside) << c.p.x << "," << c.p.y << "," << c.p.z;
        EXPECT_EQ(Hex(color), Hex(0xAB000000 | PackColor(c.rgb[0], c.rgb[1], c.rgb[2])));
    }
}
