/*
 * Works out the bounds from the sizes in In alone: the column width follows from the number's
 * width, then the swatch and the gaps take their heights and the group panels share the rest. The
 * picture box gets the width left of the columns.
 */
#include "ui/LayoutPlan.h"

TLayoutPlan PlanLayout(const TLayoutInput& In) {
    TLayoutPlan p;
    p.Pitch = In.EditWidth + 4;
    p.GroupWidth = 3 * p.Pitch;
    p.ColumnWidth = 3 * p.Pitch + 6;
    const int32_t CW = In.ClientWidth, CH = In.ClientHeight, H = CH, G = p.GroupWidth;

    p.Panel = {CW - p.ColumnWidth, 0, p.ColumnWidth, CH};
    p.PaZwe = {CW - 2 * p.ColumnWidth, 0, p.ColumnWidth, CH};
    const int32_t columnLeft = In.BigSliders ? p.PaZwe.Left : p.Panel.Left;
    p.BxBig = {4, 4, columnLeft - 8, CH - 8};

    // A reference, so setting c also fills the plan's GroupHeight. In a very low window it goes
    // negative.
    int32_t& c = p.GroupHeight;
    if (!In.BigSliders) {
        p.BxAkt = {4, 0, G, 2 * p.Pitch};
        // The column is too narrow for "Gitter" and "Animation" side by side: they stand one
        // above the other between the colour and the angle panels.
        c = (H - p.BxAkt.Height - 2 * In.CheckBoxHeight - 12) / 4;
        // With EditWidth 28, CheckBoxHeight 17 and height 600, c is (600 - 64 - 34 - 12) / 4 =
        // 122; the check boxes stand at 315 and 333, above PaCub at 355.
        p.BxAkt.Top = c + 2;
        p.PaRgb = {4, 0, G, c};
        p.PaHsl = {4, p.BxAkt.Top + p.BxAkt.Height + 2, G, c};
        p.PaCub = {4, H - 2 * c - 1, G, c};
        p.PaSch = {4, H - c, G, c};
        p.ChGitt = {0, p.PaHsl.Top + p.PaHsl.Height + 3};
        p.ChAnim = {0, p.ChGitt.Top + In.CheckBoxHeight + 1};
    } else {
        p.BxAkt = {4, 0, G, G};
        c = (H - p.BxAkt.Height - 4) / 2;
        p.BxAkt.Top = c + 2;
        p.PaRgb = {4, 0, G, c};
        p.PaHsl = {4, H - c, G, c};
        p.PaCub = {4, 0, G, c};
        p.PaSch = {4, H - c, G, c};
        p.ChGitt = {8, p.PaRgb.Top + p.PaRgb.Height + 15};
        p.ChAnim = {8, p.ChGitt.Top + 20};
    }
    for (int i = 0; i < 3; ++i)
        p.SliderEdit[i] = {i * p.Pitch + 1, 1, In.EditWidth + 2, c - 2};
    return p;
}
