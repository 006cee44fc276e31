#include "WindowFixture.h"

#include "render/CutViews.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace {

class ColorPickingTest : public WindowTest {
  protected:
    // The angles are written to the fields and not to the sliders, so CalcTransform has to run
    // before Redraw for the picture to show them.
    void SetUp() override {
        WindowTest::SetUp();
        Window->ChGitt->setChecked(false); // no silver lines over the colours
        Window->Kipp = 0.7;
        Window->Dreh = 2.1;
        Window->Rota = 0.4;
        Window->Cut[0] = 20;
        Window->Cut[1] = -15;
        // The main view's test picks at depth Cut[2], so it has to agree with CutZ.
        Window->Cut[2] = Window->CutZ;
        Window->CalcTransform();
        Window->Redraw();
    }

    // Every other pixel of a view's circle, a little within its rim: the pick finds a colour
    // exactly where the picture shows one, and it is the picture's colour byte for byte.
    template <typename Pick> int CheckView(TPoint centre, double radius, Pick pick) {
        int hits = 0;
        const int r = int(radius * 0.98);
        for (int dy = -r; dy <= r; dy += 2)
            for (int dx = -r; dx <= r; dx += 2) {
                if (dx * dx + dy * dy >= r * r)
                    continue;
                const TPackedColor shown = PictureColor(centre.X + dx, centre.Y + dy);
                TPackedColor c = 0;
                const bool picked = pick(dx, dy, c);
                EXPECT_EQ(picked, shown != 0xFFFFFF) << "at " << dx << "," << dy;
                if (!picked)
                    continue;
                EXPECT_EQ(c, shown) << "at " << dx << "," << dy;
                ++hits;
            }
        return hits;
    }
};

} // namespace

TEST_F(ColorPickingTest, EachViewPicksTheColourItShows) {
    TFoCube& w = *Window;
    const double s = w.SmallScale;
    const TCutView main = MainCutView(w);
    const std::array<TCutView, 2> sides = SideCutViews(w);
    for (const TCutView* view : {&main, &sides[0], &sides[1]})
        EXPECT_GT(CheckView(view->Centre, view->Radius,
                            [&](int dx, int dy, TPackedColor& c) {
                                return w.PickCutView(dx, dy, *view, c);
                            }),
                  view == &main ? 500 : 100);
    for (const bool turnedAway : {true, false})
        EXPECT_GT(CheckView(turnedAway ? w.CentreUL : w.CentreUR, w.SphereRadius * s,
                            [&](int dx, int dy, TPackedColor& c) {
                                return w.PickCubeView(dx, dy, turnedAway, c, s);
                            }),
                  100);
}

TEST_F(ColorPickingTest, OnOrOutsideTheCircleNothingIsPicked) {
    TFoCube& w = *Window;
    w.SphereRadius = 5; // a circle through the pixel (3, 4)
    const TCutView main = MainCutView(w);
    TPackedColor c = 0xAB123456;
    EXPECT_FALSE(w.PickCutView(3, 4, main, c));
    EXPECT_FALSE(w.PickCubeView(3, 4, true, c, 1));
    EXPECT_FALSE(w.PickCutView(30, 40, main, c));
    EXPECT_EQ(c, 0xAB123456u) << "the colour is not touched";
    EXPECT_TRUE(w.PickCutView(2, 4, main, c));
}

TEST_F(ColorPickingTest, CentreOfTheMainViewIsGrey) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> angle(-180, 180), tilt(0, 180);
    // The main section goes through the cube's centre, which no rotation moves, so the colour must
    // be grey at any angle. Whole steps only come close to 0: with steps of 285 / 360, position 0
    // becomes step 1, which lies at about 0.29.
    Window->MuSch[2]->SetValue(int(Window->PosToStep(0)));
    for (int n = 0; n < 20; ++n) {
        Window->MuCub[0]->SetValue(tilt(random));
        Window->MuCub[1]->SetValue(angle(random));
        Window->MuCub[2]->SetValue(angle(random));
        // A fixed colour is not replaced by hovering and a drag would move a section, so both are
        // ruled out before the handler is called.
        Window->Fixed = false;
        Window->DragTickX = Window->DragTickY = Window->DragTickZL = Window->DragTickZR = false;
        Window->BxBigMouseMove({}, Window->BoxCentre.X, Window->BoxCentre.Y);
        EXPECT_EQ(Window->CurRGB, PackColor(128, 128, 128));
    }
}

TEST_F(ColorPickingTest, CentroidColour) {
    TFoCube& w = *Window;
    // Expected colours come from ColorAt, so the test checks which point is chosen and not
    // particular colour numbers.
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
    // The order of the corners matters: the same square run the other way round has a negative
    // signed area and must give the colour at (0, 0, 3), not at its middle.
    w.TakeCentroidColor(TAVect(square.rbegin(), square.rend()));
    EXPECT_EQ(w.CurRGB, colourAt(0, 0, 3));
    // Two points give their midpoint, a single point itself, with its own z of 60 and not CutZ.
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