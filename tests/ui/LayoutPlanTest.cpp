/*
 * Checks PlanLayout's pixel arithmetic at one window size for both slider arrangements, then holds
 * MinimumClientSize against PlanLayout. Fits is the link between them: it lays out a given size,
 * tests that the parts lie inside their containers, and measures the view captions in device
 * pixels with RowClear. The size from MinimumClientSize must pass Fits, and must fail it once
 * either dimension is a pixel smaller. A change to PlanLayout's spacing that leaves the minimum
 * size behind therefore shows up in the last test.
 */
#include "ui/LayoutPlan.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(LayoutPlan, NormalArrangement) {
    const TLayoutPlan p = PlanLayout({22, 14, 792, 573, false, 17});
    EXPECT_EQ(p.Pitch, 26);
    EXPECT_EQ(p.GroupWidth, 78);
    EXPECT_EQ(p.ColumnWidth, 84);
    EXPECT_EQ(p.Panel, (TBounds{708, 0, 84, 573}));
    EXPECT_EQ(p.PaZwe, (TBounds{624, 0, 84, 573}));
    // The picture runs from 4 to 704, across the 624..708 that PaZwe covers: only the long sliders
    // reserve room for that second column, which cuts the width to 616.
    EXPECT_EQ(p.BxBig, (TBounds{4, 4, 700, 565}));
    EXPECT_EQ(p.GroupHeight, 118);
    EXPECT_EQ(p.BxAkt, (TBounds{4, 120, 78, 52}));
    EXPECT_EQ(p.PaRgb, (TBounds{4, 0, 78, 118}));
    EXPECT_EQ(p.PaHsl, (TBounds{4, 174, 78, 118}));
    EXPECT_EQ(p.PaCub, (TBounds{4, 336, 78, 118}));
    // The stack ends flush with the window: 455 + 118 = 573.
    EXPECT_EQ(p.PaSch, (TBounds{4, 455, 78, 118}));
    // The check boxes one above the other between the HSL and the angle panels.
    EXPECT_EQ(p.ChGitt.Left, 0);
    EXPECT_EQ(p.ChGitt.Top, 295);
    EXPECT_EQ(p.ChAnim.Left, 0);
    EXPECT_EQ(p.ChAnim.Top, 313);
    EXPECT_EQ(p.SliderEdit[0], (TBounds{1, 1, 24, 116}));
    EXPECT_EQ(p.SliderEdit[1], (TBounds{27, 1, 24, 116}));
    EXPECT_EQ(p.SliderEdit[2], (TBounds{53, 1, 24, 116}));
}

TEST(LayoutPlan, BigSliderArrangement) {
    const TLayoutPlan p = PlanLayout({22, 14, 792, 573, true, 17});
    EXPECT_EQ(p.PaZwe, (TBounds{624, 0, 84, 573}));
    EXPECT_EQ(p.BxBig, (TBounds{4, 4, 616, 565}));
    EXPECT_EQ(p.GroupHeight, 245);
    EXPECT_EQ(p.BxAkt, (TBounds{4, 247, 78, 78}));
    EXPECT_EQ(p.PaRgb, (TBounds{4, 0, 78, 245}));
    EXPECT_EQ(p.PaHsl, (TBounds{4, 328, 78, 245}));
    // PaCub repeats PaRgb's bounds and PaSch those of PaHsl without a clash, because bounds count
    // from the containing column and here there are two columns side by side.
    EXPECT_EQ(p.PaCub, (TBounds{4, 0, 78, 245}));
    EXPECT_EQ(p.PaSch, (TBounds{4, 328, 78, 245}));
    EXPECT_EQ(p.ChGitt.Left, 8);
    EXPECT_EQ(p.ChGitt.Top, 260);
    EXPECT_EQ(p.ChAnim.Left, 8);
    EXPECT_EQ(p.ChAnim.Top, 280);
    EXPECT_EQ(p.SliderEdit[0], (TBounds{1, 1, 24, 243}));
    EXPECT_EQ(p.SliderEdit[2], (TBounds{53, 1, 24, 243}));
}

namespace {

// Touching the far edge still counts as inside. A negative size would pass too, which is why Fits
// asks separately for a picture larger than zero.
bool Inside(const TBounds& Inner, int32_t Width, int32_t Height) {
    return Inner.Left >= 0 && Inner.Top >= 0 && Inner.Left + Inner.Width <= Width &&
           Inner.Top + Inner.Height <= Height;
}

// A row of captions at the left, in the middle and at the right of a picture Width wide, placed
// as the frame places them; true if they stay Gap apart.
bool RowClear(const int32_t (&W)[3], int32_t Gap, int32_t Width) {
    // Each half is truncated on its own, so odd widths shift the middle caption by a pixel.
    // Captions 90, 20, 90 with gap 3 in 206 pixels: middle is 103 - 10 = 93, and both 90 + 3 <= 93
    // and 93 + 20 + 3 <= 116 hold with nothing to spare.
    const int32_t middle = Width / 2 - W[1] / 2;
    return W[0] + Gap <= middle && middle + W[1] + Gap <= Width - W[2];
}

// Whether the layout at Size keeps everything whole inside the window and the view captions apart.
bool Fits(const TMinimumSizeInput& In, TSize Size) {
    const TLayoutPlan p = PlanLayout(
        {In.EditWidth, In.EditHeight, Size.Width, Size.Height, In.BigSliders, In.CheckBoxHeight});
    const int32_t checkBoxWidth = 77;
    bool whole = Inside(p.Panel, Size.Width, Size.Height) &&
                 Inside(p.BxBig, Size.Width, Size.Height) && p.BxBig.Width > 0 &&
                 p.BxBig.Height > 0;
    if (In.BigSliders)
        whole = whole && Inside(p.PaZwe, Size.Width, Size.Height);
    // The panels and check boxes are placed relative to their column, so they are tested against
    // its size and not the window's.
    const TBounds column = p.Panel;
    for (const TBounds& b :
         {p.BxAkt, p.PaRgb, p.PaHsl, p.PaCub, p.PaSch,
          TBounds{p.ChGitt.Left, p.ChGitt.Top, checkBoxWidth, In.CheckBoxHeight},
          TBounds{p.ChAnim.Left, p.ChAnim.Top, checkBoxWidth, In.CheckBoxHeight}})
        whole = whole && Inside({b.Left, b.Top, 0, b.Height}, column.Width, column.Height);
    // The slider-edit: its slider above the field, the field 2 pixels above the caption.
    const TBounds& edit = p.SliderEdit[0];
    // What remains for the slider once caption, gap and field are taken off. With a caption of 14
    // and a field of 13, a slider of 48 needs a slider-edit 77 high.
    const int32_t slider = edit.Height - In.CaptionHeight - 2 - In.EditHeight;
    whole = whole && slider >= In.SliderHeight && Inside(edit, p.GroupWidth, p.GroupHeight);
    // The panels one below the other, without overlapping.
    if (!In.BigSliders)
        whole = whole && p.ChAnim.Top + In.CheckBoxHeight <= p.PaCub.Top &&
                p.PaCub.Top + p.PaCub.Height <= p.PaSch.Top;
    else
        whole = whole && p.PaCub.Height <= p.ChGitt.Top &&
                p.ChAnim.Top + In.CheckBoxHeight <= p.PaSch.Top;

    const int32_t device = int32_t(std::lround(p.BxBig.Width * In.PixelRatio));
    const int32_t deviceHeight = int32_t(std::lround(p.BxBig.Height * In.PixelRatio));
    // Captions are measured in an even number of device pixels, so one pixel less of window can
    // cost more than one here: at ratio 1.25 a width of 88 gives 110, but 87 gives 108.75, rounded
    // to 109 and cut to 108.
    const int32_t picture = device / 2 * 2, pictureHeight = deviceHeight / 2 * 2;
    const bool captionsClear = RowClear(In.TopCaptions, In.ViewCaptionGap, picture) &&
                               RowClear(In.BottomCaptions, In.ViewCaptionGap, picture) &&
                               2 * In.ViewCaptionHeight <= pictureHeight;
    return whole && captionsClear;
}

} // namespace

// At the smallest size everything fits; a pixel less in either direction and something does not.
TEST(LayoutPlan, MinimumSizeIsTheSmallestThatHoldsEverything) {
    const struct {
        const char* Name;
        TMinimumSizeInput In;
        TSize Expected;
    } cases[] = {
        {"normal", {22, 13, false, 17, 14, 48, {26, 26, 27}, {26, 26, 26}, 13, 3, 1}, {178, 414}},
        {"long sliders",
         {22, 13, true, 17, 14, 48, {26, 26, 27}, {26, 26, 26}, 13, 3, 1},
         {262, 240}},
        {"twice the pixels",
         {22, 13, false, 17, 14, 48, {52, 52, 54}, {52, 51, 52}, 26, 6, 2},
         {178, 414}},
        {"a quarter more",
         {22, 13, true, 17, 14, 48, {33, 33, 34}, {33, 33, 33}, 16, 4, 1.25},
         {264, 240}},
        {"a larger font",
         {30, 18, false, 22, 19, 48, {40, 40, 41}, {40, 40, 40}, 18, 0, 1},
         {238, 480}},
        {"wide captions, few slider pixels",
         {22, 13, true, 17, 14, 12, {90, 20, 90}, {0, 0, 0}, 13, 3, 1},
         {382, 168}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSize m = MinimumClientSize(c.In);
        EXPECT_EQ(m, c.Expected) << m.Width << "x" << m.Height;
        EXPECT_TRUE(Fits(c.In, m));
        // Each dimension is reduced alone, so a minimum too generous in just one direction is
        // still caught.
        EXPECT_FALSE(Fits(c.In, {m.Width - 1, m.Height}));
        EXPECT_FALSE(Fits(c.In, {m.Width, m.Height - 1}));
    }
}
