/*
 * Pins the exact numbers PlanLayout gives for one set of measures in two arrangements, which
 * differ only in the flag passed. The expected bounds read as left, top, width and height.
 */
#include "ui/LayoutPlan.h"

#include <gtest/gtest.h>

TEST(LayoutPlan, NormalArrangement) {
    const TLayoutPlan p = PlanLayout({22, 14, 792, 573, false, 17});
    EXPECT_EQ(p.Pitch, 26);
    EXPECT_EQ(p.GroupWidth, 78);
    EXPECT_EQ(p.ColumnWidth, 84);
    EXPECT_EQ(p.Panel, (TBounds{708, 0, 84, 573}));
    EXPECT_EQ(p.PaZwe, (TBounds{624, 0, 84, 573}));
    // 4 + 700 + 4 = 708, the panel's left edge: the box also covers the column of PaZwe here.
    EXPECT_EQ(p.BxBig, (TBounds{4, 4, 700, 565}));
    EXPECT_EQ(p.GroupHeight, 118);
    EXPECT_EQ(p.BxAkt, (TBounds{4, 120, 78, 52}));
    EXPECT_EQ(p.PaRgb, (TBounds{4, 0, 78, 118}));
    EXPECT_EQ(p.PaHsl, (TBounds{4, 174, 78, 118}));
    EXPECT_EQ(p.PaCub, (TBounds{4, 336, 78, 118}));
    EXPECT_EQ(p.PaSch, (TBounds{4, 455, 78, 118}));
    // The check boxes one above the other between the HSL and the angle panels.
    EXPECT_EQ(p.ChGitt.Left, 0);
    EXPECT_EQ(p.ChGitt.Top, 295);
    EXPECT_EQ(p.ChAnim.Left, 0);
    EXPECT_EQ(p.ChAnim.Top, 313);
    EXPECT_EQ(p.SliderEdit[0], (TBounds{1, 1, 24, 116}));
    // Each is one pitch of 26 further right; the last ends at 77, one short of the group's 78.
    EXPECT_EQ(p.SliderEdit[1], (TBounds{27, 1, 24, 116}));
    EXPECT_EQ(p.SliderEdit[2], (TBounds{53, 1, 24, 116}));
}

TEST(LayoutPlan, BigSliderArrangement) {
    const TLayoutPlan p = PlanLayout({22, 14, 792, 573, true, 17});
    EXPECT_EQ(p.PaZwe, (TBounds{624, 0, 84, 573}));
    // The box now ends at 620, leaving 4 before PaZwe at 624.
    EXPECT_EQ(p.BxBig, (TBounds{4, 4, 616, 565}));
    EXPECT_EQ(p.GroupHeight, 245);
    EXPECT_EQ(p.BxAkt, (TBounds{4, 247, 78, 78}));
    EXPECT_EQ(p.PaRgb, (TBounds{4, 0, 78, 245}));
    EXPECT_EQ(p.PaHsl, (TBounds{4, 328, 78, 245}));
    // PaCub and PaSch take the same bounds as PaRgb and PaHsl, 0 to 245 and 328 to 573.
    EXPECT_EQ(p.PaCub, (TBounds{4, 0, 78, 245}));
    EXPECT_EQ(p.PaSch, (TBounds{4, 328, 78, 245}));
    EXPECT_EQ(p.ChGitt.Left, 8);
    EXPECT_EQ(p.ChGitt.Top, 260);
    EXPECT_EQ(p.ChAnim.Left, 8);
    EXPECT_EQ(p.ChAnim.Top, 280);
    EXPECT_EQ(p.SliderEdit[0], (TBounds{1, 1, 24, 243}));
    EXPECT_EQ(p.SliderEdit[2], (TBounds{53, 1, 24, 243}));
}
