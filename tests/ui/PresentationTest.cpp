// One step shows the state: the first change after a refresh period without any within its own
// event, the changes that follow within the period together at the next refresh; a burst of
// events shown so leaves the window as the same events shown one by one.
#include "WindowFixture.h"

#include "render/OverlayShapes.h"

#include <QCheckBox>
#include <cmath>
#include <functional>
#include <ostream>
#include <qpa/qwindowsysteminterface.h>
#include <vector>

namespace {

// What the user can read or act on afterwards.
struct TShown {
    TPackedColor CurRGB = 0, CurHSL = 0, SwatchColor = 0;
    // The angles, sections and zoom are copied unrounded, so two states that show the same whole
    // steps can still differ here.
    double Cut[3] = {}, CutZ = 0, Kipp = 0, Dreh = 0, Rota = 0, Zoom = 0;
    int32_t SectionStep[3] = {}, AngleStep[3] = {};
    bool FromBelow = false, ApexOk = false, Fixed = false, Grid = false;
    std::optional<TPoint> FixedMark, ColorMark;
    // Three values for each of MuRGB, MuHSL, MuSch and MuCub, in that order: Fields[6] is the
    // first of MuSch. The array has to grow with the groups that Shown() copies.
    int32_t Fields[12] = {};

    // Compares every member exactly, doubles included. A member added here takes part by itself,
    // but Shown() must fill it, as two defaults are equal.
    bool operator==(const TShown&) const = default;
};

// GoogleTest prints a failed comparison through this. The steps, FromBelow, ApexOk and the two
// marks are compared but not printed, so two states that differ can print alike.
std::ostream& operator<<(std::ostream& Out, const TShown& S) {
    Out << "colour " << S.CurRGB << " hsl " << S.CurHSL << " swatch " << S.SwatchColor << " cuts "
        << S.Cut[0] << " " << S.Cut[1] << " " << S.Cut[2] << " z " << S.CutZ << " angles " << S.Kipp
        << " " << S.Dreh << " " << S.Rota << " zoom " << S.Zoom << " fixed " << S.Fixed << " grid "
        << S.Grid << " fields";
    for (const int32_t f : S.Fields)
        Out << " " << f;
    return Out;
}

class PresentationTest : public WindowTest {
  protected:
    // Seconds. The time stands still until a test adds to it, so events between two additions
    // count as simultaneous however slow the machine is. At 1e9 a double still resolves about a
    // ten-millionth of a second, so a step of 0.004 is not lost.
    double Now = 1e9;
    void UseTheTestsClock() {
        // Reads Now at each call, so later additions take effect. The clock belongs to the window:
        // after another Open() it has to be set again.
        Window->ShowClock = [this] { return Now; };
    }

    QPoint InBox(int DX, int DY) const {
        return QPoint(Window->BoxCentre.X + DX, Window->BoxCentre.Y + DY);
    }
    QPoint Apex() const {
        // The corner is relative to the box's centre and is read at the time of the call, so the
        // result follows the apex as the events before it move it.
        return InBox(int(std::lround(Window->MainCorners[7].x)),
                     int(std::lround(Window->MainCorners[7].y)));
    }
    QPoint TickX() const {
        const TRect r = OverlaysOf(*Window).Ticks[TickXTop].HitArea;
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // Input as the window system delivers it: to the window, at once, one event at a time.
    void Mouse(QEvent::Type Type, QPoint InBox, Qt::MouseButtons Held, Qt::MouseButton Button) {
        // The event goes to the native window, whose coordinates differ from the box's by the
        // box's place in it.
        const QPoint inWindow = Window->BxBig->mapTo(Window.get(), InBox);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            Window->windowHandle(), inWindow, Window->mapToGlobal(inWindow), Held, Button, Type);
    }
    void Move(QPoint P, Qt::MouseButtons Held = {}) {
        Mouse(QEvent::MouseMove, P, Held, Qt::NoButton);
    }
    // Held is the state after the event: a press already contains its button, a release no longer
    // does.
    void Press(QPoint P) { Mouse(QEvent::MouseButtonPress, P, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPoint P) { Mouse(QEvent::MouseButtonRelease, P, {}, Qt::LeftButton); }
    void Wheel(int Delta) {
        const QPoint inWindow = Window->BxBig->mapTo(Window.get(), QPoint(2, 2));
        QWindowSystemInterface::handleWheelEvent(Window->windowHandle(), inWindow,
                                                 Window->mapToGlobal(inWindow), QPoint(),
                                                 QPoint(0, Delta));
        // The wheel event above was only queued. Flushing delivers it before Wheel returns, as the
        // synchronous calls do for mouse and keys.
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    void Key(Qt::Key K, Qt::KeyboardModifiers Modifiers = {}) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                Window->windowHandle(), type, K, Modifiers);
    }

    // Sends one half of a click, so that in the stream the press and the release are two events,
    // each of which can be shown on its own.
    void ClickGitter(QEvent::Type Type) {
        const QPoint inWindow = Window->ChGitt->mapTo(Window.get(), QPoint(6, 8));
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            Window->windowHandle(), inWindow, Window->mapToGlobal(inWindow),
            Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, Type);
    }

    // Moves, clicks, drags of the apex and of a marker, wheel notches, keys and the grid's box.
    std::vector<std::function<void()>> Stream() {
        std::vector<std::function<void()>> events;
        for (const QPoint p : {InBox(20, 10), InBox(-15, 25), InBox(30, -20), InBox(-25, -5)})
            events.push_back([this, p] { Move(p); });
        events.push_back([this] { Press(InBox(10, 12)); });
        events.push_back([this] { Release(InBox(10, 12)); });
        events.push_back([this] { Move(InBox(-30, 8)); });
        events.push_back([this] { Press(InBox(-30, 8)); });
        events.push_back([this] { Release(InBox(-30, 8)); });
        // Apex() is asked when the event runs, after the clicks before it; a position taken while
        // the list is built would be that of the starting state.
        events.push_back([this] { Move(Apex()); });
        events.push_back([this] { Press(Apex()); });
        // The drag goes through (18, 12), (36, 27) and (60, 45) from the centre; the release below
        // is at the last of these points.
        for (const QPoint step : {QPoint(6, 4), QPoint(12, 9), QPoint(20, 15)})
            events.push_back([this, step] { Move(InBox(0, 0) + step * 3, Qt::LeftButton); });
        events.push_back([this] { Release(InBox(60, 45)); });
        // 120 units are one notch: one notch one way, then two the other.
        events.push_back([this] { Wheel(120); });
        events.push_back([this] { Wheel(-240); });
        events.push_back([this] { Key(Qt::Key_Plus, Qt::KeypadModifier); });
        events.push_back([this] { Key(Qt::Key_Plus, Qt::KeypadModifier); });
        events.push_back([this] { Key(Qt::Key_Z, Qt::ControlModifier); });
        events.push_back([this] { Move(TickX()); });
        events.push_back([this] { Press(TickX()); });
        // The marker's place is asked anew for each move, so 5, 12 and 20 count from where it
        // stands by then, not from where it was pressed.
        for (const int dx : {5, 12, 20})
            events.push_back([this, dx] { Move(TickX() + QPoint(dx, 0), Qt::LeftButton); });
        events.push_back([this] { Release(TickX()); });
        events.push_back([this] { ClickGitter(QEvent::MouseButtonPress); });
        events.push_back([this] { ClickGitter(QEvent::MouseButtonRelease); });
        // Ends with moves, so that a burst can close with changes that still wait for the refresh.
        for (const QPoint p : {InBox(5, 5), InBox(-40, 30), InBox(25, 25)})
            events.push_back([this, p] { Move(p); });
        return events;
    }

    TShown Shown() const {
        const TFoCube& w = *Window;
        TShown s;
        s.CurRGB = w.CurRGB;
        s.CurHSL = w.CurHSL;
        s.SwatchColor = w.SwatchColor;
        for (int i = 0; i < 3; ++i) {
            s.Cut[i] = w.Cut[i];
            s.SectionStep[i] = w.SectionStep[i];
            s.AngleStep[i] = w.AngleStep[i];
        }
        s.CutZ = w.CutZ;
        s.Kipp = w.Kipp;
        s.Dreh = w.Dreh;
        s.Rota = w.Rota;
        s.Zoom = w.Zoom;
        s.FromBelow = w.FromBelow;
        s.ApexOk = w.ApexOk;
        s.Fixed = w.Fixed;
        s.Grid = w.Grid;
        s.FixedMark = w.FixedMark;
        s.ColorMark = w.ColorMark;
        int n = 0;
        for (const TMultEdits* group : {&w.MuRGB, &w.MuHSL, &w.MuSch, &w.MuCub})
            for (const auto& edit : *group)
                s.Fields[n++] = edit->Value();
        return s;
    }

    // Waits for the refresh the step asked for.
    void LetTheRefreshCome(int64_t Composed) {
        // Waits at most 200 times 5 ms, about a second, and runs the event loop meanwhile so that
        // the window's timer can fire. Running out of time is not reported here; the caller's
        // expectations have to notice it.
        for (int i = 0; i < 200 && Window->FramesComposed == Composed; ++i)
            QTest::qWait(5);
    }
};

} // namespace

TEST_F(PresentationTest, TheFirstMoveAfterAPauseIsShownInItsEventTheNextOnesAtTheRefresh) {
    UseTheTestsClock();
    const int64_t composed = Window->FramesComposed;
    Move(InBox(20, 10));
    // No event loop has run since the move, so this composition can only have come from within the
    // event.
    EXPECT_EQ(Window->FramesComposed, composed + 1) << "the lower views composed in the event";
    EXPECT_EQ(Window->SwatchColor, Window->CurRGB);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Window->MuRGB[i]->Value(), ColorByte(Window->CurRGB, i));
    EXPECT_EQ(Window->MuSch[0]->Value(), Window->SectionStep[0]);
    // Composing fills the picture, but the screen changes only when the paint event is handled, so
    // the loop runs before the comparison.
    Settle();
    const QPoint lowerLeft(Window->CentreLL.X, Window->CentreLL.Y);
    EXPECT_EQ(ColorOf(BoxOnScreen(), lowerLeft.x(), lowerLeft.y()),
              PictureColor(lowerLeft.x(), lowerLeft.y()))
        << "the picture was asked to be painted";

    // 4 ms after the first showing is still within the period; the 20 ms added later make it 24
    // ms, which is beyond it. The test needs a refresh period between these two.
    Now += 0.004;
    const TPackedColor first = Window->SwatchColor;
    const int32_t firstStep = Window->MuSch[0]->Value();
    for (const QPoint p : {InBox(-15, 25), InBox(30, -20), InBox(-25, -5)}) {
        Move(p);
        EXPECT_EQ(Window->FramesComposed, composed + 1) << "within the refresh period";
    }
    // The state itself must never wait: the next event builds on it. Only what is shown may lag
    // behind.
    EXPECT_NE(Window->CurRGB, first) << "the pick follows every move";
    EXPECT_NE(Window->SectionStep[0], firstStep) << "the sections follow every move";
    EXPECT_EQ(Window->SwatchColor, first) << "the swatch waits for the refresh";
    EXPECT_EQ(Window->MuSch[0]->Value(), firstStep) << "the column waits for the refresh";

    Now += 0.02;
    // One composition is already counted, so the wait is for the count to leave composed + 1.
    LetTheRefreshCome(composed + 1);
    EXPECT_EQ(Window->FramesComposed, composed + 2) << "three moves, one composition";
    EXPECT_EQ(Window->SwatchColor, Window->CurRGB);
    EXPECT_EQ(Window->MuSch[0]->Value(), Window->SectionStep[0]);
}

TEST_F(PresentationTest, ABurstEndsAsTheSameEventsShownOneByOne) {
    // Settling after each event lets everything it asked for be shown before the next one arrives,
    // which gives the reference for the burst.
    for (const auto& event : Stream()) {
        event();
        Settle();
    }
    const TShown oneByOne = Shown();
    const QImage screenOneByOne = BoxOnScreen();

    // A new window, so that the burst starts from the same state as the first run did.
    Open();
    UseTheTestsClock();
    const int64_t composed = Window->FramesComposed;
    for (const auto& event : Stream())
        event();
    // Counted before the clock moves on, so the closing refresh is not included.
    const int64_t duringTheBurst = Window->FramesComposed - composed;
    Now += 1;
    LetTheRefreshCome(Window->FramesComposed);
    Settle();
    // The stream has 31 events. A few may compose during the burst, but a window that composed for
    // each would reach about 31.
    EXPECT_LT(duringTheBurst, 10) << "the burst was shown as it came";
    EXPECT_EQ(Shown(), oneByOne);
    EXPECT_EQ(BoxOnScreen(), screenOneByOne);
}

// A screen reader can change a value while the window is minimised: the values follow at once,
// the picture is composed when the window is on the screen again.
TEST_F(PresentationTest, WhileMinimisedOnlyThePictureWaits) {
    Window->showMinimized();
    Settle();
    ASSERT_TRUE(Window->isMinimized());
    const int64_t composed = Window->FramesComposed;
    Window->MuRGB[0]->SetValue(40);
    Settle();
    EXPECT_EQ(Window->FramesComposed, composed) << "nothing composed for nobody";
    EXPECT_EQ(Window->SwatchColor, Window->CurRGB);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Window->MuSch[i]->Value(), Window->SectionStep[i]) << i;

    Window->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Settle();
    EXPECT_EQ(Window->FramesComposed, composed + 1);
    const QImage shown = BoxOnScreen();
    // A deep copy, so that DrawAll, which paints the picture again from the current state, cannot
    // change what it is compared with.
    const QImage before = Window->Bmp.copy();
    Window->DrawAll();
    EXPECT_EQ(Window->Bmp, before) << "the picture composed on the way back is the state's";
    for (const QPoint p : {QPoint(Window->CentreLL.X, Window->CentreLL.Y), InBox(3, 4)})
        EXPECT_EQ(ColorOf(shown, p.x(), p.y()), PictureColor(p.x(), p.y()));
}
