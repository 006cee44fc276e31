// The HSL slider-edits: a new value makes the current colour the HSL colour converted to RGB.
#include "WindowFixture.h"

#include "scene/ColorSpaces.h"

namespace {

using PanelsTest = WindowTest;

} // namespace

// Worked out from the conversion: (140, 114, 141) is H 7/12, S 0.475, L 0.5875, so m2 = 0.7834375
// and m1 = 0.3915625; red takes m1, green m1 + (m2 - m1) * (2/3 - H) * 6 = 0.5875, blue m2.
// (20, 120, 60) is H 1/12, S 0.5, L 0.25: m2 0.375, m1 0.125, and so 0.375, 0.25, 0.125.
TEST_F(PanelsTest, HSLSliderMakesTheCurrentColourItsRGBForm) {
    const struct {
        int h, s, l;
        TPackedColor rgb;
    } cases[] = {{140, 114, 141, PackColor(100, 150, 200)}, {20, 120, 60, PackColor(96, 64, 32)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        const int hsl[3] = {c.h, c.s, c.l};
        for (int i = 0; i < 3; ++i)
            Window->MuHSL[i]->SetValue(hsl[i]);
        EXPECT_EQ(Window->CurHSL, PackColor(c.h, c.s, c.l));
        EXPECT_EQ(Window->CurRGB, c.rgb);
        EXPECT_EQ(Window->SwatchColor, c.rgb);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Window->MuRGB[i]->Value(), ColorByte(c.rgb, i)) << i;
            EXPECT_EQ(Window->MuHSL[i]->Value(), hsl[i]) << i;
        }
        EXPECT_TRUE(Window->Fixed);
    }
}
