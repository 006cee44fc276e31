#include "ui/LayoutPlan.h"

#include <algorithm>
#include <cmath>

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

namespace {

// The smallest length in logical pixels whose device pixels, as the toolkit rounds them, hold at
// least Device.
int32_t LogicalFor(int32_t Device, double Ratio) {
    int32_t logical = std::max(0, int32_t(Device / Ratio) - 1);
    while (int32_t(std::lround(logical * Ratio)) < Device)
        ++logical;
    return logical;
}

// Half the picture's extent that keeps a row of captions at the left, in the middle and at the
// right edge Gap apart: the middle one is centred on that half.
int32_t HalfForCaptionRow(const int32_t (&Widths)[3], int32_t Gap) {
    const int32_t middle = Widths[1];
    return std::max(Widths[0] + Gap + middle / 2, Widths[2] + Gap + middle - middle / 2);
}

} // namespace

TSize MinimumClientSize(const TMinimumSizeInput& In) {
    const int32_t pitch = In.EditWidth + 4, groupWidth = 3 * pitch, columnWidth = 3 * pitch + 6;
    const int32_t columns = In.BigSliders ? 2 : 1;
    // The picture has an even number of device pixels, half of it on either side of the middle.
    const int32_t half = std::max(HalfForCaptionRow(In.TopCaptions, In.ViewCaptionGap),
                                  HalfForCaptionRow(In.BottomCaptions, In.ViewCaptionGap));
    const int32_t boxWidth = LogicalFor(2 * half, In.PixelRatio);
    const int32_t boxHeight = LogicalFor(2 * In.ViewCaptionHeight, In.PixelRatio);

    // A group panel holds its slider-edits inside its bevel: the slider, the field 2 pixels above
    // the caption.
    const int32_t group = In.SliderHeight + In.EditHeight + 2 + In.CaptionHeight + 2;
    int32_t column = 0;
    if (!In.BigSliders) {
        column = 4 * group + 2 * pitch + 2 * In.CheckBoxHeight + 12;
    } else {
        const int32_t checkBoxes = 15 + 20 + In.CheckBoxHeight;
        column = std::max(2 * group + groupWidth + 4, 2 * group + checkBoxes);
    }
    return {columns * columnWidth + 8 + std::max(boxWidth, 1),
            std::max(column, 8 + std::max(boxHeight, 1))};
}
