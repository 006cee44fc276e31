#include "WindowFixture.h"

#include "render/CutViews.h"

#include <QCheckBox>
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

// Drawing takes no colour; the actions that change the main cut on purpose take the colour at its
// centroid, even a fixed one, unless the colour dialog is open.
TEST_F(ColorPickingTest, ActionsOnTheCutTakeItsCentroidAndDrawingTakesNone) {
    TFoCube& w = *Window;
    const TPackedColor planted = PackColor(1, 2, 3);
    bool handled = false;
    const struct {
        const char* Name;
        std::function<void()> Act;
        bool Takes;
    } cases[] = {
        {"a frame", [&] { w.Redraw(); }, false},
        {"keypad plus",
         [&] { QTest::keyClick(w.windowHandle(), Qt::Key_Plus, Qt::KeypadModifier); }, true},
        {"a wheel notch on z-S", [&] { w.FormMouseWheel(120, handled); }, true},
        {"the grid's click", [&] { QTest::mouseClick(w.ChGitt, Qt::LeftButton, {}, QPoint(6, 8)); },
         true},
        {"keypad plus in the dialog",
         [&] {
             w.InDialog = true;
             QTest::keyClick(w.windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
             w.InDialog = false;
         },
         false},
    };
    for (const auto& c : cases) {
        w.Fixed = true;
        w.CurRGB = planted;
        c.Act();
        if (!c.Takes) {
            EXPECT_EQ(w.CurRGB, planted) << c.Name;
            continue;
        }
        const TPackedColor taken = w.CurRGB;
        EXPECT_NE(taken, planted) << c.Name;
        w.TakeCentroidOfMainCut();
        EXPECT_EQ(w.CurRGB, taken) << c.Name << " took another colour than the centroid's";
        EXPECT_TRUE(w.Fixed) << c.Name;
    }
}
