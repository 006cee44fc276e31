#include "WindowFixture.h"

#include "interaction/MouseControl.h"
#include "platform/TrackBar.h"
#include "render/OverlayShapes.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

class MouseTest : public WindowTest {
  protected:
    void Move(QPoint p, Qt::MouseButtons buttons = {}) {
        QMouseEvent e(QEvent::MouseMove, p, Window->BxBig->mapToGlobal(p), Qt::NoButton, buttons,
                      {});
        QApplication::sendEvent(Window->BxBig, &e);
    }
    // A click: a press and its release.
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        Down(p, button);
        Up(p, button);
    }
    void Down(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Window->BxBig, button, {}, p);
    }
    void Up(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(Window->BxBig, button, {}, p);
    }
    QPoint Apex() const {
        return QPoint(Window->BoxCentre.X + int(std::lround(Window->MainCorners[7].x)),
                      Window->BoxCentre.Y + int(std::lround(Window->MainCorners[7].y)));
    }
    QPoint Centre() const { return QPoint(Window->BoxCentre.X, Window->BoxCentre.Y); }
    void Wheel(QWidget* target, int delta) {
        QWheelEvent e(QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &e);
    }
};

} // namespace

TEST(TiltFromRadius, FollowsTheSphereThenTheRim) {
    const struct {
        double r, tilt;
    } cases[] = {{0, 0},         {0.5, pi / 6},  {0.96, 1.2870022},   {1.0, 1.4298594},
                 {1.04, pi / 2}, {1.06, pi / 2}, {1.08, pi / 2 + 0.1}};
    for (const auto& c : cases)
        EXPECT_NEAR(TiltFromRadius(c.r), c.tilt, 1e-7) << c.r;
    // Both pieces meet at 0.96.
    EXPECT_NEAR(TiltFromRadius(0.96 - 1e-12), TiltFromRadius(0.96), 1e-9);
}

TEST_F(MouseTest, HoverOverTheApex) {
    const QPoint apex = Apex();
    Move(apex + QPoint(4, 0));
    EXPECT_TRUE(Window->OverApex);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::UpArrowCursor);
    Move(apex + QPoint(3, 4)); // exactly 5 pixels away
    EXPECT_FALSE(Window->OverApex);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MouseTest, DraggingTheApexTurnsAndTiltsTheCube) {
    const int r = int(Window->SphereRadius * 0.5);
    const struct {
        QPoint to;
        int dreh;
    } cases[] = {{{r, 0}, 0}, {{0, -r}, 90}, {{-r, 0}, -180}, {{0, r}, -90}};
    for (const auto& c : cases) {
        Move(Apex());
        Down(Apex());
        ASSERT_TRUE(Window->DragApex);
        Move(Centre() + c.to, Qt::LeftButton);
        EXPECT_EQ(Window->MuCub[1]->Value(), c.dreh);
        EXPECT_EQ(Window->MuCub[0]->Value(), 30);
        EXPECT_NEAR(Window->Kipp, pi / 6, 0.02);
        Up(Centre() + c.to);
        EXPECT_FALSE(Window->DragApex) << "the drag ends with the release";
    }
}

TEST_F(MouseTest, DraggingTheApexPastTheRimAndBackTurnsTheCubeOver) {
    Move(Apex());
    Down(Apex());
    const int inside = int(Window->SphereRadius * 0.5);
    const int beyond = int(Window->SphereRadius * 1.2);
    Move(Centre() + QPoint(inside, 0), Qt::LeftButton);
    EXPECT_FALSE(Window->FromBelow);
    Move(Centre() + QPoint(beyond, 0), Qt::LeftButton);
    EXPECT_TRUE(Window->FromBelow);
    Move(Centre() + QPoint(beyond + 3, 0), Qt::LeftButton);
    EXPECT_TRUE(Window->FromBelow) << "flips once per trip past the rim";
    Move(Centre() + QPoint(inside, 0), Qt::LeftButton);
    EXPECT_EQ(Window->MuCub[0]->Value(), 150) << "seen from below";
}

TEST_F(MouseTest, ClickFixesAndReleasesTheColour) {
    const QPoint p = Centre() + QPoint(20, 10);
    Window->Fixed = false;
    Move(p);
    const TPackedColor picked = Window->CurRGB;
    Press(p);
    EXPECT_TRUE(Window->Fixed);
    EXPECT_TRUE(Window->BuFoc->hasFocus()) << "no slider-edit keeps the focus";
    EXPECT_NE(BoxShown().pixel(p + QPoint(-3, 0)), Window->Bmp.pixel(p + QPoint(-3, 0)))
        << "the fixed colour's dot is drawn";
    Move(p + QPoint(15, 15));
    EXPECT_EQ(Window->CurRGB, picked) << "a fixed colour is not replaced by hovering";
    Press(p + QPoint(15, 15));
    EXPECT_FALSE(Window->Fixed);
    EXPECT_EQ(Window->CurRGB, picked) << "the release redraws without taking the centroid";

    Move(Apex());
    Press(Apex());
    EXPECT_FALSE(Window->Fixed) << "a press on the apex never fixes";
    Press(QPoint(Window->BoxCentre.X, Window->BoxCentre.Y + 30), Qt::RightButton);
    EXPECT_FALSE(Window->Fixed) << "the right button does nothing";
}

TEST_F(MouseTest, DraggingAMarkerMovesItsSection) {
    Window->Redraw();
    const TRect tick = OverlaysOf(*Window).Ticks[TickXTop].HitArea;
    const QPoint on((tick.Left + tick.Right) / 2, tick.Top + 2);
    Window->Fixed = false;
    Move(on);
    ASSERT_TRUE(Window->OverTickX);
    const TPackedColor before = Window->CurRGB;
    Down(on);
    ASSERT_TRUE(Window->DragTickX);
    Move(on + QPoint(12, 20), Qt::LeftButton);
    const int expected =
        int(Window->PosToStep((on.x() + 12 - Window->CentreUR.X) / Window->SmallScale));
    EXPECT_EQ(Window->MuSch[0]->Value(), expected);
    EXPECT_EQ(Window->Cut[0], Window->StepToPos(expected));
    EXPECT_EQ(Window->CurRGB, before) << "the colour stays what it was before the press";
    Up(on + QPoint(12, 20));
    EXPECT_FALSE(Window->DragTickX) << "the drag ends with the release";

    // Hovering picks again at once, and the next click fixes the colour under it.
    const QPoint over = Centre() + QPoint(30, -20);
    Move(over);
    EXPECT_NE(Window->CurRGB, before);
    const TPackedColor hovered = Window->CurRGB;
    Move(Centre() + QPoint(-25, 10));
    EXPECT_NE(Window->CurRGB, hovered);
    Press(over);
    EXPECT_TRUE(Window->Fixed);
    EXPECT_EQ(Window->CurRGB, hovered);
    EXPECT_EQ(Window->SwatchColor, hovered);
}

// The y and z markers at the 481 x 401 layout, all sections at 0, so each marker sits at its
// view's centre line. A step is Round((pixels / (69 / 146) + 0.5) / (285 / 360)), its position
// step * 285 / 360 - 0.5; a marker moves only on its own side of its view's square.
TEST_F(MouseTest, DraggingTheYAndZMarkersMovesTheirSections) {
    UseBox481x401();
    ASSERT_EQ(Window->CentreUL, (TPoint{69, 69}));
    ASSERT_EQ(Window->CentreLR, (TPoint{411, 331}));
    ASSERT_EQ(Window->SmallRadius, 69);
    const struct Drag {
        QPoint to;
        int step; // after the move; the last move of each row lies beyond the marker's reach
    } yMoves[] = {{{20, 100}, 83}, {{60, 10}, -157}, {{5, 140}, -157}},
      zLeftMoves[] = {{{30, 290}, 110}, {{10, 380}, -130}, {{3, 250}, -130}},
      zRightMoves[] = {{{370, 380}, 110}, {{450, 390}, -104}, {{330, 396}, -104}};
    const struct {
        const char* marker;
        TRect hit;  // the hit area at the centre line
        int slider; // 1 "y-S", 2 "z-S"
        const Drag* moves;
        bool TFoCube::*drag;
    } cases[] = {
        {"y", {0, 66, 6, 72}, 1, yMoves, &TFoCube::DragTickY},
        {"z left", {0, 328, 6, 334}, 2, zLeftMoves, &TFoCube::DragTickZL},
        {"z right", {408, 394, 414, 399}, 2, zRightMoves, &TFoCube::DragTickZR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        for (auto& slider : Window->MuSch)
            slider->SetValue(0);
        for (double& cut : Window->Cut)
            cut = 0;
        Window->Redraw();
        const QPoint on((c.hit.Left + c.hit.Right) / 2, (c.hit.Top + c.hit.Bottom) / 2);
        Move(on);
        Down(on);
        ASSERT_TRUE((*Window).*c.drag);
        for (int m = 0; m < 3; ++m) {
            Move(c.moves[m].to, Qt::LeftButton);
            const double position = c.moves[m].step * (285.0 / 360) - 0.5;
            EXPECT_EQ(Window->MuSch[c.slider]->Value(), c.moves[m].step) << "move " << m;
            EXPECT_DOUBLE_EQ(Window->Cut[c.slider], position) << "move " << m;
            if (c.slider == 2) {
                EXPECT_DOUBLE_EQ(Window->CutZ, position) << "move " << m;
            }
            EXPECT_EQ(Window->MuSch[0]->Value(), 0) << "x-S stays";
        }
        Up(c.moves[2].to);
    }
}

// With the colour not fixed, the side sections go through the pointer: the exact pixel offsets
// from the centre, shown on "x-S" and "y-S" as whole steps. The main section stays, and the
// colour shown is the one under the pointer; off the section nothing is picked, not even the
// colour at the section's centre.
TEST_F(MouseTest, SectionsFollowThePointerOverTheMainView) {
    UseBox481x401();
    ASSERT_EQ(Window->BoxCentre, (TPoint{240, 200}));
    Window->MuSch[2]->SetValue(40);
    const double cutZ = Window->CutZ;
    ASSERT_DOUBLE_EQ(cutZ, 40 * (285.0 / 360) - 0.5);
    Window->Cut[2] = 0; // as an animation leaves it
    Window->Fixed = false;
    const TPackedColor before = PackColor(1, 2, 3);
    Window->CurRGB = before;
    Window->CurHSL = RGBToHSLColor(before);
    Window->ShowColor();
    // The colour under (37, -23) at depth cutZ, worked out with the base orientation's rows
    // (0, -2c, b), (-a, c, b), (a, c, b) times 226 / 146, plus 128.
    const struct {
        QPoint offset;
        int xStep, yStep;
        TPackedColor shown;
    } cases[] = {{{0, -130}, 1, -164, before}, // inside the circle, outside the section
                 {{37, -23}, 47, -28, PackColor(185, 101, 182)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset.y());
        Move(Centre() + c.offset);
        EXPECT_EQ(Window->Cut[0], c.offset.x());
        EXPECT_EQ(Window->Cut[1], c.offset.y());
        EXPECT_EQ(Window->Cut[2], cutZ);
        EXPECT_EQ(Window->CutZ, cutZ);
        EXPECT_EQ(Window->MuSch[0]->Value(), c.xStep);
        EXPECT_EQ(Window->MuSch[1]->Value(), c.yStep);
        EXPECT_EQ(Window->MuSch[2]->Value(), 40);
        EXPECT_EQ(Window->SwatchColor, c.shown);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Window->MuRGB[i]->Value(), ColorByte(c.shown, i)) << i;
    }
}

TEST_F(MouseTest, WheelMovesTheFocusedSliderOrTheMainSection) {
    TMultEdit& green = *Window->MuRGB[1];
    green.Slider->setFocus();
    const int start = green.Value();
    Wheel(Window->BxBig, 60);
    EXPECT_EQ(green.Value(), start);
    // Half a notch up and two down make one and a half down: one page, half a notch kept.
    Wheel(Window->BxBig, -240);
    EXPECT_EQ(green.Value(), start - 16);

    Window->BuFoc->setFocus();
    const int z = Window->MuSch[2]->Value();
    Wheel(Window->BxBig, 120);
    EXPECT_EQ(Window->MuSch[2]->Value(), z + 15);
    EXPECT_EQ(Window->CutZ, Window->StepToPos(z + 15));
    Wheel(Window->Panel, -360);
    EXPECT_EQ(Window->MuSch[2]->Value(), z - 30);
}
