#include "ui/ColorText.h"

#include <gtest/gtest.h>

TEST(ColorText, HexCode) {
    EXPECT_EQ(HexText(PackColor(0, 0, 0)), QStringLiteral("#000000"));
    EXPECT_EQ(HexText(PackColor(255, 255, 255)), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(HexText(PackColor(18, 52, 86)), QStringLiteral("#123456"));
    EXPECT_EQ(HexText(PackColor(171, 205, 239) | 0xFF000000), QStringLiteral("#ABCDEF"));
}

TEST(ColorText, ToolTipShowsEveryForm) {
    const TPackedColor rgb = PackColor(18, 52, 86);
    EXPECT_EQ(SwatchToolTip(rgb, RGBToHSLColor(rgb)),
              QStringLiteral("#123456\nRGB: 18, 52, 86\nHSL (0–240): 140, 157, 49\n"
                             "HSL: 210°, 65 %, 20 %"));
    // Hue 240 is red again, a full turn.
    EXPECT_TRUE(SwatchToolTip(PackColor(255, 0, 1), PackColor(240, 240, 120))
                    .endsWith(QStringLiteral("HSL: 0°, 100 %, 50 %")));
}
