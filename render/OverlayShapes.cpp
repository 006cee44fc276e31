#include "render/OverlayShapes.h"

#include "geometry/Numbers.h"

namespace {

// A tick from (x1, y1) to (x2, y2), with x1 <= x2 and y1 <= y2, drawn Width wide. Its bounds leave
// a pen's width all round for the rounding of its ends and sides. Its hit area is 9 marker pixels
// across its line and reaches 2 beyond its ends, so that it is easy to take (Scale marker pixels
// to a logical pixel, rounded up).
TTick Tick(int32_t Width, int32_t Scale, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int32_t across = 4 * Scale, beyond = 2 * Scale;
    const TRect hit = x1 == x2 ? TRect{x1 - across, y1 - beyond, x1 + across + Scale, y2 + beyond}
                               : TRect{x1 - beyond, y1 - across, x2 + beyond, y1 + across + Scale};
    return TTick{
        {x1, y1}, {x2, y2}, TRect{x1 - Width, y1 - Width, x2 + Width + 1, y2 + Width + 1}, hit};
}

} // namespace

TDot DotAt(const TCubeState& Scene, TPoint Centre) {
    return TDot{Centre, 3 * Scene.MarkScale, Scene.FromBelow};
}

TRect TDot::Bounds() const {
    return TRect{Centre.X - Radius - 1, Centre.Y - Radius - 1, Centre.X + Radius + 1,
                 Centre.Y + Radius + 1};
}

TOverlays OverlaysOf(const TCubeState& Scene) {
    TOverlays overlays;
    const TVect& apex = Scene.MainCorners[7]; // the white corner
    overlays.Apex = DotAt(
        Scene, {Scene.BoxCentre.X + RoundToInt(apex.x), Scene.BoxCentre.Y + RoundToInt(apex.y)});

    // Ticks reach 6 pixels into their square from its border. The depth grows upwards in the
    // lower left view and to the left in the lower right one, hence the minus signs; the z tick
    // of the lower right view stops a pixel short of the border.
    const int32_t len = 6 * Scene.MarkScale, scale = Scene.HitScale;
    const int32_t tickX = RoundToInt(Scene.Cut[0] * Scene.SmallScale);
    const int32_t tickY = RoundToInt(Scene.Cut[1] * Scene.SmallScale);
    const int32_t tickZ = RoundToInt(Scene.Cut[2] * Scene.SmallScale);
    const TRect &ur = Scene.RectUR, &ul = Scene.RectUL, &ll = Scene.RectLL, &lr = Scene.RectLR;
    const int32_t x = Scene.CentreUR.X + tickX;
    const int32_t y = Scene.CentreUL.Y + tickY;
    const int32_t zl = Scene.CentreLL.Y - tickZ;
    const int32_t zr = Scene.CentreLR.X - tickZ;
    const int32_t width = 2 * Scene.MarkScale;
    overlays.Ticks = {
        Tick(width, scale, x, ur.Top, x, ur.Top + len),
        Tick(width, scale, x, ur.Bottom - len, x, ur.Bottom),
        Tick(width, scale, ul.Left, y, ul.Left + len, y),
        Tick(width, scale, ul.Right - len, y, ul.Right, y),
        Tick(width, scale, ll.Left, zl, ll.Left + len, zl),
        Tick(width, scale, zr, lr.Bottom - len, zr, lr.Bottom - 1),
    };
    overlays.TickWidth = width;

    if (Scene.FixedMark)
        overlays.FixedMark = DotAt(Scene, *Scene.FixedMark);
    if (Scene.ColorMark)
        overlays.ColorMark = DotAt(Scene, *Scene.ColorMark);
    return overlays;
}
