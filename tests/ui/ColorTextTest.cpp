#include "ui/ColorText.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>

TEST(ColorText, HexCode) {
    EXPECT_EQ(HexText(PackColor(0, 0, 0)), QStringLiteral("#000000"));
    EXPECT_EQ(HexText(PackColor(255, 255, 255)), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(HexText(PackColor(18, 52, 86)), QStringLiteral("#123456"));
    EXPECT_EQ(HexText(PackColor(171, 205, 239) | 0xFF000000), QStringLiteral("#ABCDEF"));
}

namespace {

struct ToolTipCase {
    int rgb[3];
    int hsl[3]; // as the HSL slider-edits hold it, on 0..240
    const char* text;
};

} // namespace

// The readouts were worked out with the published sRGB, CIE L*a*b* and Oklab formulas, the nearest
// CSS name with CIEDE2000. A grey shows no hue in HSV and OKLCH, only the HSL line keeps the
// slider's; hues that round to a full turn show as 0; an a* or b* a hair below zero shows no minus
// sign.
TEST(ColorText, ToolTipShowsEveryForm) {
    const ToolTipCase cases[] = {
        {{0, 0, 0},
         {0, 0, 0},
         "#000000\nRGB: 0, 0, 0\nName: black\nHSL (0–240): 0, 0, 0\nHSL: 0°, 0 %, 0 %\n"
         "HSV: –; 0 %; 0 %\nL*a*b*: 0,0; 0,0; 0,0\nOKLCH: 0,0 %; 0,000; –"},
        {{255, 255, 255},
         {0, 0, 240},
         "#FFFFFF\nRGB: 255, 255, 255\nName: white\nHSL (0–240): 0, 0, 240\nHSL: 0°, 0 %, 100 %\n"
         "HSV: –; 0 %; 100 %\nL*a*b*: 100,0; 0,0; 0,0\nOKLCH: 100,0 %; 0,000; –"},
        {{255, 0, 0},
         {0, 240, 120},
         "#FF0000\nRGB: 255, 0, 0\nName: red\nHSL (0–240): 0, 240, 120\nHSL: 0°, 100 %, 50 %\n"
         "HSV: 0°; 100 %; 100 %\nL*a*b*: 53,2; 80,1; 67,2\nOKLCH: 62,8 %; 0,258; 29,2°"},
        {{18, 52, 86},
         {140, 157, 49},
         "#123456\nRGB: 18, 52, 86\nähnlich: midnightblue (ΔE 2000 11,77)\nHSL (0–240): 140, 157, "
         "49\nHSL: 210°, 65 %, 20 %\n"
         "HSV: 210°; 79 %; 34 %\nL*a*b*: 21,0; 1,1; -24,1\nOKLCH: 31,9 %; 0,072; 251,2°"},
        {{128, 128, 128},
         {80, 0, 120},
         "#808080\nRGB: 128, 128, 128\nName: gray\nHSL (0–240): 80, 0, 120\nHSL: 120°, 0 %, 50 %\n"
         "HSV: –; 0 %; 50 %\nL*a*b*: 53,6; 0,0; 0,0\nOKLCH: 60,0 %; 0,000; –"},
        // HSL hue 240 and HSV hue 359.76° are full turns; OKLCH hue 359.9997° as well.
        {{255, 0, 1},
         {240, 240, 120},
         "#FF0001\nRGB: 255, 0, 1\nähnlich: red (ΔE 2000 0,10)\nHSL (0–240): 240, 240, 120\nHSL: "
         "0°, 100 %, 50 %\n"
         "HSV: 0°; 100 %; 100 %\nL*a*b*: 53,2; 80,1; 66,9\nOKLCH: 62,8 %; 0,258; 29,2°"},
        {{183, 27, 99},
         {222, 178, 99},
         "#B71B63\nRGB: 183, 27, 99\nähnlich: mediumvioletred (ΔE 2000 7,19)\nHSL (0–240): 222, "
         "178, 99\nHSL: 333°, 74 %, 41 %\n"
         "HSV: 332°; 85 %; 72 %\nL*a*b*: 40,8; 62,9; -0,3\nOKLCH: 51,5 %; 0,194; 0,0°"},
    };
    // As std::string, so that a failure prints readable text.
    for (const auto& c : cases)
        EXPECT_EQ(SwatchToolTip(PackColor(c.rgb[0], c.rgb[1], c.rgb[2]),
                                PackColor(c.hsl[0], c.hsl[1], c.hsl[2]))
                      .toStdString(),
                  std::string(c.text))
            << "RGB " << c.rgb[0] << "," << c.rgb[1] << "," << c.rgb[2];
}

// The nearest CSS colour follows the RGB line: its name for the colour itself, else as similar with
// the ΔE 2000 written as in the comparison; names of one colour together.
TEST(ColorText, ToolTipNamesTheNearestCssColour) {
    const struct {
        TPackedColor Colour;
        const char* Line;
    } cases[] = {
        {PackColor(0x64, 0x95, 0xED), "Name: cornflowerblue"},
        {PackColor(0, 255, 255), "Name: aqua / cyan"},
        {PackColor(255, 0, 255), "Name: fuchsia / magenta"},
        {PackColor(0x2F, 0x4F, 0x4F), "Name: darkslategray"},
        {PackColor(0x6A, 0x98, 0xE8), "ähnlich: cornflowerblue (ΔE 2000 1,08)"},
        {PackColor(0x7F, 0x80, 0x81), "ähnlich: gray (ΔE 2000 0,71)"},
        {PackColor(1, 254, 254), "ähnlich: aqua / cyan (ΔE 2000 0,20)"},
    };
    for (const auto& c : cases) {
        const QStringList lines =
            SwatchToolTip(c.Colour, RGBToHSLColor(c.Colour), PackColor(0, 0, 0)).split('\n');
        ASSERT_GT(lines.size(), 2);
        EXPECT_EQ(lines[2].toStdString(), c.Line) << lines[0].toStdString();
    }
}

// With a reference the tooltip goes on with it and the comparison: ΔE 2000, ΔE OK and the
// contrast with the WCAG levels passed. Black on white is the greatest difference of lightness
// (ΔE 2000 exactly 100, Oklab's L from 0 to 1) and contrast; #777777 on white passes large text
// only (4.48); a colour with itself passes nothing.
TEST(ColorText, ToolTipComparesWithTheReference) {
    const QString grey = SwatchToolTip(PackColor(128, 128, 128), PackColor(80, 0, 120));
    const struct {
        TPackedColor Colour, Reference;
        const char* Comparison;
    } cases[] = {
        {PackColor(0, 0, 0), PackColor(255, 255, 255),
         "\nReferenz: #FFFFFF\nΔE 2000: 100,00\nΔE OK: 1,000\n"
         "Kontrast: 21,00 : 1 (AA, AAA, AA groß, AAA groß)"},
        {PackColor(128, 128, 128), PackColor(128, 128, 128),
         "\nReferenz: #808080\nΔE 2000: 0,00\nΔE OK: 0,000\nKontrast: 1,00 : 1"},
    };
    for (const auto& c : cases) {
        const QString without = SwatchToolTip(c.Colour, RGBToHSLColor(c.Colour));
        EXPECT_EQ(SwatchToolTip(c.Colour, RGBToHSLColor(c.Colour), c.Reference).toStdString(),
                  (without + QString::fromUtf8(c.Comparison)).toStdString());
    }
    const QString onWhite =
        SwatchToolTip(PackColor(0x77, 0x77, 0x77), PackColor(0, 0, 112), PackColor(255, 255, 255));
    EXPECT_TRUE(onWhite.endsWith(QStringLiteral("\nKontrast: 4,48 : 1 (AA groß)")))
        << onWhite.toStdString();
    EXPECT_EQ(ComparisonLine(PackColor(0, 0, 0), PackColor(255, 255, 255)).toStdString(),
              "#000000 #FFFFFF ΔE00 100.00");
    EXPECT_FALSE(grey.contains(QStringLiteral("Referenz")));
}
