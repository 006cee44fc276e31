#include "WindowFixture.h"

#include "scene/SectionPolygon.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace {

class ColorPickingTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        Window->ChGitt->setChecked(false); // no silver lines over the colours
        Window->Kipp = 0.7;
        Window->Dreh = 2.1;
        Window->Rota = 0.4;
        Window->Cut[0] = 20;
        Window->Cut[1] = -15;
        Window->Cut[2] = Window->CutZ;
        Window->CalcTransform();
        Window->Redraw();
    }

    bool Interior(int x, int y) const {
        for (const QPoint d :
             {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            if (PictureColor(x + d.x(), y + d.y()) == 0xFFFFFF)
                return false;
        return true;
    }

    // Every pixel that the pick finds inside a view has the colour the frame shows there. The
    // fill gives a span's first pixel the colour of the span's unrounded left end, and the rows
    // next to a corner the colours of the corner's own height, so where a pixel spans several
    // colour steps (small views, steep faces) the two may differ by up to a pixel's worth of
    // steps; the main view stays within one step.
    template <typename Pick> int CheckView(TPoint centre, double radius, bool main, Pick pick) {
        int hits = 0;
        const int r = int(radius);
        for (int dy = -r; dy <= r; dy += 2)
            for (int dx = -r; dx <= r; dx += 2) {
                const int x = centre.X + dx, y = centre.Y + dy;
                if (x < 1 || y < 1 || x >= Window->BmpWidth - 1 || y >= Window->BmpHeight - 1)
                    continue;
                TPackedColor c = 0, left = 0, right = 0, up = 0, down = 0;
                if (!pick(dx, dy, c) || !Interior(x, y))
                    continue;
                pick(dx - 1, dy, left);
                pick(dx + 1, dy, right);
                pick(dx, dy - 1, up);
                pick(dx, dy + 1, down);
                // Colour steps across two pixels, horizontally and vertically.
                int across = 0;
                for (int i = 0; i < 3; ++i)
                    across = std::max(across, std::abs(ColorByte(right, i) - ColorByte(left, i)) +
                                                  std::abs(ColorByte(down, i) - ColorByte(up, i)));
                const int tolerance = main ? 1 : 1 + (across + 1) / 2;
                const TPackedColor shown = PictureColor(x, y);
                for (int i = 0; i < 3; ++i)
                    EXPECT_LE(std::abs(ColorByte(c, i) - ColorByte(shown, i)), tolerance)
                        << "at " << x << "," << y;
                ++hits;
            }
        return hits;
    }

    // The faces of an upper view that show a point at the pixel.
    int FacesAt(int dx, int dy, bool turnedAway) const {
        int n = 0;
        TVect face[4];
        for (int f = 0; f < 6; ++f) {
            Window->GetFace(f, face);
            TPackedColor c = 0;
            n += FaceFacing(face, 2, true) == turnedAway &&
                 Window->FaceColorAt(f, dx, dy, Window->TopMatrix, c);
        }
        return n;
    }
    // Away from the edges between faces, where the pick and the fill may choose differently.
    bool OneFaceAround(int dx, int dy, bool turnedAway) const {
        for (int ky = -3; ky <= 3; ky += 3)
            for (int kx = -3; kx <= 3; kx += 3)
                if (FacesAt(dx + kx, dy + ky, turnedAway) != 1)
                    return false;
        return true;
    }
};

} // namespace

TEST_F(ColorPickingTest, EachViewPicksTheColourItShows) {
    TFoCube& w = *Window;
    const double s = w.SmallScale;
    EXPECT_GT(CheckView(w.BoxCentre, w.SphereRadius, true,
                        [&](int dx, int dy, TPackedColor& c) {
                            return w.PickCutView(dx, dy, w.Cut[2], 1, c, w.ViewMatrix);
                        }),
              500);
    EXPECT_GT(CheckView(w.CentreLL, w.SphereRadius * s, false,
                        [&](int dx, int dy, TPackedColor& c) {
                            return w.PickCutView(dx, dy, w.Cut[1], s, c, w.SideXZMatrix);
                        }),
              100);
    EXPECT_GT(CheckView(w.CentreLR, w.SphereRadius * s, false,
                        [&](int dx, int dy, TPackedColor& c) {
                            return w.PickCutView(dx, dy, w.Cut[0], s, c, w.SideZYMatrix);
                        }),
              100);
    for (const bool turnedAway : {true, false})
        EXPECT_GT(CheckView(turnedAway ? w.CentreUL : w.CentreUR, w.SphereRadius * s, false,
                            [&](int dx, int dy, TPackedColor& c) {
                                return OneFaceAround(dx, dy, turnedAway) &&
                                       w.PickCubeView(dx, dy, turnedAway, c, s);
                            }),
                  100);
}

TEST_F(ColorPickingTest, OnOrOutsideTheCircleNothingIsPicked) {
    TFoCube& w = *Window;
    w.SphereRadius = 5; // a circle through the pixel (3, 4)
    TPackedColor c = 0xAB123456;
    EXPECT_FALSE(w.PickCutView(3, 4, 0, 1, c, w.ViewMatrix));
    EXPECT_FALSE(w.PickCubeView(3, 4, true, c, 1));
    EXPECT_FALSE(w.PickCutView(30, 40, 0, 1, c, w.ViewMatrix));
    EXPECT_EQ(c, 0xAB123456u) << "the colour is not touched";
    EXPECT_TRUE(w.PickCutView(2, 4, 0, 1, c, w.ViewMatrix));
}

TEST_F(ColorPickingTest, CentreOfTheMainViewIsGrey) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> angle(-180, 180), tilt(0, 180);
    Window->MuSch[2]->SetValue(int(Window->PosToStep(0)));
    for (int n = 0; n < 20; ++n) {
        Window->MuCub[0]->SetValue(tilt(random));
        Window->MuCub[1]->SetValue(angle(random));
        Window->MuCub[2]->SetValue(angle(random));
        Window->Fixed = false;
        Window->DragTickX = Window->DragTickY = Window->DragTickZL = Window->DragTickZR = false;
        Window->BxBigMouseMove({}, Window->BoxCentre.X, Window->BoxCentre.Y);
        EXPECT_EQ(Window->CurRGB, PackColor(128, 128, 128));
    }
}

TEST_F(ColorPickingTest, CentroidColour) {
    TFoCube& w = *Window;
    const auto colourAt = [&](double x, double y, double z) {
        TPackedColor c = 0;
        w.ColorAt(MakeVect(x, y, z), w.ViewMatrix, c);
        return c;
    };
    w.CutZ = 3;
    const TAVect square{{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}};
    w.TakeCentroidColor(square);
    EXPECT_EQ(w.CurRGB, colourAt(5, 5, 3));
    EXPECT_EQ(w.CurHSL, RGBToHSLColor(w.CurRGB));
    w.TakeCentroidColor(TAVect(square.rbegin(), square.rend()));
    EXPECT_EQ(w.CurRGB, colourAt(0, 0, 3));
    w.TakeCentroidColor({{40, -20, 3}, {60, 0, 3}});
    EXPECT_EQ(w.CurRGB, colourAt(50, -10, 3));
    w.TakeCentroidColor({{-30, 25, 60}});
    EXPECT_EQ(w.CurRGB, colourAt(-30, 25, 60));
    const TPackedColor kept = w.CurRGB;
    w.TakeCentroidColor({});
    EXPECT_EQ(w.CurRGB, kept);
    w.TakeCentroidColor({{1e4, 0, 3}}); // outside the cube: nothing changes
    EXPECT_EQ(w.CurRGB, kept);
}

namespace {

// The swatch as the user sees it.
TPackedColor SwatchShown(const TFoCube& W) {
    const QImage swatch = W.BxAkt->grab().toImage();
    const QRgb p = swatch.pixel(swatch.width() * 3 / 4, swatch.height() / 2);
    return PackColor(qRed(p), qGreen(p), qBlue(p));
}

} // namespace

// The actions that change what the views show keep a fixed colour. With none fixed they take the
// colour under a pointer resting over a view, the colour a move there picks; with the pointer
// away from the box, the centroid's. Composing a frame takes none, nor does anything while the
// colour dialog is open.
TEST_F(ColorPickingTest, ViewActionsKeepAFixedColourAndTakeTheOneUnderThePointer) {
    TFoCube& w = *Window;
    const TPackedColor planted = PackColor(1, 2, 3);
    const QPoint rest(w.BoxCentre.X + 23, w.BoxCentre.Y - 17);
    // The pointer as the window system moves it: the toolkit tells the box when it leaves.
    const auto move = [&](QPoint p) {
        QTest::mouseMove(w.BxBig, p);
        Settle();
    };
    const auto leave = [&] {
        QTest::mouseMove(w.Panel, QPoint(w.Panel->width() / 2, 3));
        Settle();
    };
    bool handled = false;
    const struct {
        const char* Name;
        std::function<void()> Act;
        bool Takes;
    } cases[] = {
        {"a frame", [&] { w.Redraw(); }, false},
        {"keypad plus",
         [&] { QTest::keyClick(w.windowHandle(), Qt::Key_Plus, Qt::KeypadModifier); }, true},
        {"keypad minus",
         [&] { QTest::keyClick(w.windowHandle(), Qt::Key_Minus, Qt::KeypadModifier); }, true},
        {"a wheel notch on z-S", [&] { w.FormMouseWheel(120, handled); }, true},
        {"the grid's click", [&] { QTest::mouseClick(w.ChGitt, Qt::LeftButton, {}, QPoint(6, 8)); },
         true},
        {"a key on Kipp", [&] { QTest::keyClick(w.MuCub[0]->Slider, Qt::Key_Up); }, true},
        {"F2", [&] { QTest::keyClick(w.windowHandle(), Qt::Key_F2); }, true},
        {"keypad plus in the dialog",
         [&] {
             w.InDialog = true;
             QTest::keyClick(w.windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
             w.InDialog = false;
         },
         false},
    };
    for (const auto& c : cases)
        for (const bool fixed : {true, false})
            for (const bool resting : {true, false}) {
                SCOPED_TRACE(::testing::Message() << c.Name << (fixed ? ", fixed" : ", free")
                                                  << (resting ? ", pointer resting" : ""));
                // The pointer stays where it is in the window while the box may move.
                const QPoint restInWindow = w.BxBig->mapTo(&w, rest);
                if (resting)
                    move(rest);
                else
                    leave();
                w.Fixed = fixed;
                w.CurRGB = planted;
                w.CurHSL = RGBToHSLColor(planted);
                w.ShowColor();
                c.Act();
                Settle();
                if (fixed || !c.Takes) {
                    EXPECT_EQ(w.CurRGB, planted);
                    EXPECT_EQ(SwatchShown(w), planted);
                    EXPECT_EQ(w.Fixed, fixed);
                    continue;
                }
                const TPackedColor taken = w.CurRGB;
                EXPECT_NE(taken, planted);
                EXPECT_EQ(SwatchShown(w), taken);
                if (resting)
                    move(w.BxBig->mapFrom(&w, restInWindow));
                else
                    w.TakeCentroidOfMainCut();
                EXPECT_EQ(w.CurRGB, taken)
                    << "another colour than the " << (resting ? "pointer's" : "centroid's");
            }
}

// A fixed colour's dot stays where the click put it while the view stays; once the zoom or the
// cut changes, it stands where the colour lies in the main view, and goes where the cut leaves
// the colour.
TEST_F(ColorPickingTest, TheFixedColoursDotFollowsItsColour) {
    TFoCube& w = *Window;
    const QPoint click(w.BoxCentre.X + 31, w.BoxCentre.Y + 12);
    QTest::mouseMove(w.BxBig, click);
    QTest::mouseClick(w.BxBig, Qt::LeftButton, {}, click);
    Settle();
    ASSERT_TRUE(w.Fixed);
    const TPackedColor fixed = w.CurRGB;
    const auto dotAt = [&](QPoint p) {
        // The dot's white inside over a picture that is not white there.
        return BoxOnScreen().pixel(p) != w.Bmp.pixel(p) && w.Bmp.pixel(p) != qRgb(255, 255, 255);
    };
    EXPECT_TRUE(dotAt(click));
    QTest::mouseClick(w.ChGitt, Qt::LeftButton, {}, QPoint(6, 8));
    Settle();
    EXPECT_TRUE(dotAt(click)) << "the grid leaves the view as it is";

    // Eight steps of zoom move the colour's place well away from the click.
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(w.windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
    Settle();
    EXPECT_EQ(w.CurRGB, fixed);
    const TVect colour =
        MakeVect(ColorByte(fixed, 0) - 128, ColorByte(fixed, 1) - 128, ColorByte(fixed, 2) - 128);
    const TVect place = MatVect(w.ViewInverse, colour);
    ASSERT_LE(std::abs(place.z - w.CutZ), std::sqrt(3.0) / 2 * w.MainScale);
    const QPoint there(w.BoxCentre.X + int(std::lround(place.x)),
                       w.BoxCentre.Y + int(std::lround(place.y)));
    EXPECT_NE(there, click) << "the zoom moves the colour's place";
    EXPECT_TRUE(dotAt(there));
    EXPECT_FALSE(dotAt(click));

    // Twenty steps of z-S take the cut off the colour.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(w.MuSch[2]->Slider, Qt::Key_Up);
    Settle();
    EXPECT_EQ(w.CurRGB, fixed);
    EXPECT_FALSE(dotAt(there));
    EXPECT_FALSE(w.FixedMark || w.ColorMark);
}