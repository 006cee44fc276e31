#include "WindowFixture.h"

#include "interaction/MouseControl.h"
#include "platform/TrackBar.h"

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
    void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Window->BxBig, button, {}, p);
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
        Press(Apex());
        ASSERT_TRUE(Window->DragApex);
        Move(Centre() + c.to, Qt::LeftButton);
        EXPECT_EQ(Window->MuCub[1]->Value(), c.dreh);
        EXPECT_EQ(Window->MuCub[0]->Value(), 30);
        EXPECT_NEAR(Window->Kipp, pi / 6, 0.02);
        EXPECT_FALSE(Window->Busy);
    }
}

TEST_F(MouseTest, DraggingTheApexPastTheRimAndBackTurnsTheCubeOver) {
    Move(Apex());
    Press(Apex());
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
    EXPECT_NE(Window->BxBig->Screen().pixel(p + QPoint(-3, 0)),
              Window->Bmp.pixel(p + QPoint(-3, 0)))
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
    const TRect tick = Window->TickXTop;
    const QPoint on((tick.Left + tick.Right) / 2, tick.Top + 2);
    Move(on);
    ASSERT_TRUE(Window->OverTickX);
    Press(on);
    ASSERT_TRUE(Window->DragTickX);
    Move(on + QPoint(12, 20), Qt::LeftButton);
    const int expected =
        int(Window->PosToStep((on.x() + 12 - Window->CentreUR.X) / Window->SmallScale));
    EXPECT_EQ(Window->MuSch[0]->Value(), expected);
    EXPECT_EQ(Window->Cut[0], Window->StepToPos(expected));

    // After the drag, hovering picks nothing until the next click.
    const TPackedColor kept = Window->CurRGB;
    Window->Fixed = false;
    Move(Centre() + QPoint(30, -20));
    EXPECT_EQ(Window->CurRGB, kept);
    Press(Centre() + QPoint(30, -20));
    Press(Centre() + QPoint(30, -20));
    Move(Centre() + QPoint(-25, 10));
    EXPECT_NE(Window->CurRGB, kept);
}

TEST_F(MouseTest, WheelMovesTheFocusedSliderOrTheMainSection) {
    TMultEdit& green = *Window->MuRGB[1];
    green.Slider->setFocus();
    const int start = green.Value();
    Wheel(Window->BxBig, 60);
    EXPECT_EQ(green.Value(), start);
    Wheel(Window->BxBig, -240);
    EXPECT_EQ(green.Value(), start - 2 * 16);

    Window->BuFoc->setFocus();
    const int z = Window->MuSch[2]->Value();
    Wheel(Window->BxBig, 120);
    EXPECT_EQ(Window->MuSch[2]->Value(), z + 15);
    EXPECT_EQ(Window->CutZ, Window->StepToPos(z + 15));
    Wheel(Window->Panel, -360);
    EXPECT_EQ(Window->MuSch[2]->Value(), z - 30);
}
