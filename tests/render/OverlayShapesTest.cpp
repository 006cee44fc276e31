#include "render/OverlayShapes.h"
#include "render/OverlayPainter.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The squares of the small views of a box of 481 x 401 (small radius 69).
TCubeState Scene() {
    TCubeState s;
    s.SmallScale = 0.5;
    s.BmpWidth = 480;
    s.BmpHeight = 400;
    s.CentreUL = {69, 69};
    s.CentreUR = {411, 69};
    s.CentreLL = {69, 331};
    s.CentreLR = {411, 331};
    s.RectUL = TCubeState::CircleRect(s.CentreUL, 69);
    s.RectUR = TCubeState::CircleRect(s.CentreUR, 69);
    s.RectLL = TCubeState::CircleRect(s.CentreLL, 69);
    s.RectLR = TCubeState::CircleRect(s.CentreLR, 69);
    s.BoxCentre = {240, 200};
    return s;
}

QImage Gradient(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) * 5 % 256));
    return image;
}

} // namespace

// Section positions times the small scale round half to even: 12.5 gives 12, 13.5 gives 14; the
// z tick of the lower right view stops a pixel short of the square's border.
TEST(OverlayShapes, TicksFollowTheSectionsRoundedHalfToEven) {
    TCubeState s = Scene();
    s.Cut[0] = 25;  // 12.5
    s.Cut[1] = 27;  // 13.5
    s.Cut[2] = -20; // -10
    const TOverlays o = OverlaysOf(s);
    const TTick& xTop = o.Ticks[TickXTop];
    EXPECT_EQ(xTop.From, (TPoint{423, 0}));
    EXPECT_EQ(xTop.To, (TPoint{423, 6}));
    // 9 pixels across the line, 2 more at its ends.
    EXPECT_EQ(xTop.HitArea, (TRect{419, -2, 428, 8}));
    EXPECT_EQ(o.Ticks[TickYRight].From, (TPoint{132, 83}));
    EXPECT_EQ(o.Ticks[TickYRight].HitArea, (TRect{130, 79, 140, 88}));
    EXPECT_EQ(o.Ticks[TickZLeft].From, (TPoint{0, 341}));
    EXPECT_EQ(o.Ticks[TickZRight].To, (TPoint{421, 399}));
    EXPECT_EQ(o.Ticks[TickZRight].HitArea, (TRect{417, 392, 426, 401}));
    EXPECT_EQ(o.TickWidth, 2);
    EXPECT_FALSE(o.FixedMark || o.ColorMark);
}

// On a screen of twice the density the ticks, their hit areas and the dots are twice as large.
TEST(OverlayShapes, MarkersScaleWithTheScreen) {
    TCubeState s = Scene();
    s.MarkScale = 2;
    s.HitScale = 2;
    s.FromBelow = true;
    s.FixedMark = TPoint{100, 50};
    const TOverlays o = OverlaysOf(s);
    EXPECT_EQ(o.Ticks[TickXBottom].HitArea, (TRect{403, 122, 421, 142}));
    EXPECT_EQ(o.TickWidth, 4);
    ASSERT_TRUE(o.FixedMark);
    EXPECT_EQ(o.FixedMark->Radius, 6);
    EXPECT_TRUE(o.FixedMark->Dark) << "seen from below";
    EXPECT_EQ(o.FixedMark->Bounds(), (TRect{93, 43, 107, 57}));
}

// The ticks invert what lies under them, each channel c becoming c xor 0x3F, and the dots cover
// it; where the painter is clipped nothing changes.
TEST(OverlayPainter, TicksInvertAndDotsCover) {
    TCubeState s = Scene();
    s.Cut[0] = 40;
    s.ColorMark = TPoint{240, 100};
    const QImage original = Gradient(481, 401);
    QImage image = original;
    {
        QPainter painter(&image);
        painter.setClipRect(QRect(0, 0, 481, 300));
        PaintOverlays(painter, OverlaysOf(s));
    }
    const QRgb under = original.pixel(431, 3), over = image.pixel(431, 3);
    EXPECT_EQ(qRed(over), qRed(under) ^ 0x3F);
    EXPECT_EQ(qGreen(over), qGreen(under) ^ 0x3F);
    EXPECT_EQ(qBlue(over), qBlue(under) ^ 0x3F);
    EXPECT_EQ(image.pixel(240, 100), qRgb(255, 255, 255)) << "the dot is white inside";
    EXPECT_EQ(image.pixel(237, 100), qRgb(192, 192, 192)) << "with a silver outline";
    EXPECT_EQ(image.copy(0, 300, 481, 101), original.copy(0, 300, 481, 101)) << "clipped";
}
