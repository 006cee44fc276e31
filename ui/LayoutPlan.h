// Where the window's controls go, worked out from the client size, the measured extent of the
// widest number ("-180") and the arrangement. Pure arithmetic, so that it can be checked with
// any text extent.
#pragma once

#include <cstdint>

struct TBounds {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TBounds&) const = default;
};

struct TLayoutInput {
    int32_t EditWidth = 0, EditHeight = 0; // extent of "-180" in the window's font
    int32_t ClientWidth = 0, ClientHeight = 0;
    bool BigSliders = false;
    int32_t CheckBoxHeight = 17; // ChAnim's height
};

struct TLayoutPlan {
    int32_t Pitch = 0;      // column pitch of the slider-edits in a group panel
    int32_t GroupWidth = 0; // width of a group panel and of the swatch
    int32_t ColumnWidth = 0;
    int32_t GroupHeight = 0;
    TBounds Panel, PaZwe, BxBig, BxAkt, PaRgb, PaHsl, PaCub, PaSch;
    TBounds ChGitt, ChAnim; // only Left and Top are set: check boxes keep their size
    TBounds SliderEdit[3];  // the same box inside every group panel
};

TLayoutPlan PlanLayout(const TLayoutInput& In);

struct TSize {
    int32_t Width = 0, Height = 0;
    bool operator==(const TSize&) const = default;
};

struct TMinimumSizeInput {
    int32_t EditWidth = 0, EditHeight = 0; // extent of "-180" in the window's font
    bool BigSliders = false;
    int32_t CheckBoxHeight = 17;
    int32_t CaptionHeight = 0; // a slider-edit's caption
    int32_t SliderHeight = 0;  // the shortest slider that still shows its ticks apart
    // The view captions of the drawing box in device pixels: the widths of those at the left, in
    // the middle and at the right, in the top row and in the bottom row, and their height.
    int32_t TopCaptions[3] = {}, BottomCaptions[3] = {};
    int32_t ViewCaptionHeight = 0;
    // Kept free between neighbouring captions, so that they do not read as one word.
    int32_t ViewCaptionGap = 0;
    double PixelRatio = 1;
};

// The smallest client size at which PlanLayout puts every slider-edit with a slider of at least
// SliderHeight, every field and caption, the swatch and the check boxes wholly inside the
// window, and the six view captions of the drawing box at least their gap apart.
TSize MinimumClientSize(const TMinimumSizeInput& In);
