// Hovering picks colours and moves the side sections, a click fixes or releases the colour, the
// apex and the section markers can be dragged, the wheel moves the focused slider and, with Ctrl,
// zooms, as a pinch does.
#include "interaction/MouseControl.h"

#include "geometry/Numbers.h"
#include "interaction/Animation.h"
#include "platform/TrackBar.h"
#include "render/CutViews.h"
#include "render/OverlayShapes.h"
#include "ui/FoCube.h"
#include "ui/MultEdit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QNativeGestureEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

void SetUpArrowCursor(bool UpArrow) {
    const bool shown = QGuiApplication::overrideCursor() != nullptr;
    if (UpArrow && !shown)
        QGuiApplication::setOverrideCursor(Qt::UpArrowCursor);
    else if (!UpArrow && shown)
        QGuiApplication::restoreOverrideCursor();
}

int64_t Square(int64_t v) {
    return v * v;
}

} // namespace

double TiltFromRadius(double R) {
    constexpr double c = 0.96, k = 3.57142857142857, kc = 3.4285714285714269;
    const double b = std::asin(c) - kc;
    const double Rmax = (pi / 2 - b) / k;
    if (R < c)
        return std::asin(R);
    if (R <= Rmax)
        return b + R * k;
    if (R <= Rmax + 0.04)
        return pi / 2;
    return pi / 2 + 0.1;
}

void WheelSlider(TMultEdit& E, int Delta) {
    const int64_t position =
        int64_t(E.Slider->value()) - int64_t(Delta / 120) * E.Slider->pageStep();
    // The user's turn: the slider reports it.
    E.Slider->setValue(
        int(std::clamp<int64_t>(position, E.Slider->minimum(), E.Slider->maximum())));
}

void TFoCube::BxBigMouseMove(Qt::MouseButtons Shift, int X, int Y) {
    if (Animating || !CanDraw())
        return;
    const TOverlays overlays = OverlaysOf(*this);
    HitTest(overlays, X, Y);
    if (Shift & Qt::RightButton)
        return;
    if (!(Shift & Qt::LeftButton))
        SetUpArrowCursor(OverApex || OverTickX || OverTickY || OverTickZL || OverTickZR);
    else if (DragApex)
        DragApexTo(X, Y);
    else
        DragMarkers(X, Y, overlays);

    if (DragTickX || DragTickY || DragTickZL || DragTickZR)
        return;
    if (!DragApex && Fixed)
        return;
    FollowPointer(X, Y, overlays);
    PickColorAt(X, Y);
}

void TFoCube::HitTest(const TOverlays& Overlays, int X, int Y) {
    const auto over = [&](TTickKind Kind) { return Overlays.Ticks[Kind].HitArea.Contains(X, Y); };
    OverTickX = over(TickXTop) || over(TickXBottom);
    OverTickY = over(TickYLeft) || over(TickYRight);
    OverTickZL = over(TickZLeft);
    OverTickZR = over(TickZRight);
    const double ax = X - BoxCentre.X - MainCorners[7].x, ay = Y - BoxCentre.Y - MainCorners[7].y;
    OverApex = ax * ax + ay * ay < 25 * MarkScale * MarkScale;
}

void TFoCube::DragApexTo(int X, int Y) {
    const int32_t DX = X - BoxCentre.X, DY = Y - BoxCentre.Y;
    Dreh = pi - std::atan2(double(DY), double(DX));
    Kipp = TiltFromRadius(std::sqrt(double(Square(DX) + Square(DY))) / SphereRadius);
    if (Kipp > pi / 2) {
        // Dragged past the rim: coming back in continues on the other side of the cube.
        if (ApexOk)
            FromBelow = !FromBelow;
        ApexOk = false;
        return;
    }
    ApexOk = true;
    AngleStep[1] = MuCub[1]->Clamped(RoundToInt((Dreh - pi) / (pi / 180)));
    if (FromBelow)
        Kipp = pi - Kipp;
    AngleStep[0] = MuCub[0]->Clamped(RoundToInt(Kipp / (pi / 180)));
    CalcTransform();
    Redraw();
    PlaceMarkOfColour();
}

// Within the main view's sphere the x and y sections follow the pointer; their sliders only show
// the steps.
void TFoCube::FollowPointer(int X, int Y, const TOverlays& Before) {
    const int32_t DX = X - BoxCentre.X, DY = Y - BoxCentre.Y;
    if (!(double(Square(DX) + Square(DY)) < SphereRadius * SphereRadius))
        return;
    Cut[0] = DX;
    Cut[1] = DY;
    Cut[2] = CutZ;
    for (int i : {0, 1})
        SectionStep[i] = MuSch[i]->Clamped(int32_t(PosToStep(Cut[i])));
    RedrawSideViews(Before);
}

bool TFoCube::PickColorAt(int X, int Y) {
    TPackedColor scratch = 0;
    const auto pickCut = [&](const TCutView& View) {
        return PickCutView(X - View.Centre.X, Y - View.Centre.Y, View, scratch);
    };
    const std::array<TCutView, 2> sides = SideCutViews(*this);
    const bool hit = pickCut(MainCutView(*this)) || pickCut(sides[0]) || pickCut(sides[1]) ||
                     PickCubeView(X - CentreUL.X, Y - CentreUL.Y, true, scratch, SmallScale) ||
                     PickCubeView(X - CentreUR.X, Y - CentreUR.Y, false, scratch, SmallScale);
    if (!hit)
        return false;
    CurRGB = scratch & 0xFFFFFF;
    CurHSL = RGBToHSLColor(CurRGB);
    ShowColor();
    return true;
}

void TFoCube::BxBigMouseDown(Qt::MouseButtons Shift, int X, int Y) {
    if (Shift & Qt::RightButton)
        return;
    NoteStep();
    BuFoc->setFocus();
    // The press itself decides what it takes, even where no move came before it.
    if (CanDraw())
        HitTest(OverlaysOf(*this), X, Y);
    DragApex = OverApex;
    DragTickX = OverTickX;
    DragTickY = OverTickY;
    DragTickZL = OverTickZL;
    DragTickZR = OverTickZR;
    if (!DragTickX && !DragTickY && !DragTickZL && !DragTickZR) {
        if (DragApex) {
            Fixed = false;
            ForgetMarks();
        } else {
            Fixed = !Fixed;
            ForgetMarks();
            if (Fixed) {
                // The colour fixed is the one under the click.
                if (!Animating && CanDraw())
                    PickColorAt(X, Y);
                SetMark(FixedMark, TPoint{X, Y});
            }
        }
    }
}

void TFoCube::BxBigMouseUp() {
    DragApex = DragTickX = DragTickY = DragTickZL = DragTickZR = false;
}

// A section moves with its marker as far as the marker's view reaches; the drag was noted as a
// step when it began.
void TFoCube::DragMarkers(int X, int Y, const TOverlays& Before) {
    const auto step = [this](double pixels) { return int32_t(PosToStep(pixels / SmallScale)); };
    // True if the section moved.
    const auto moveSection = [this](int Section, int32_t Step) {
        const int32_t shown = MuSch[Section]->Clamped(Step);
        if (shown == SectionStep[Section])
            return false;
        SectionStep[Section] = shown;
        Cut[Section] = StepToPos(shown);
        CutZ = Cut[2];
        Redraw();
        if (Section == 2)
            PlaceMarkOfColour();
        return true;
    };
    // The colour stays what it was before the press.
    if (DragTickX && X > RectUR.Left) {
        moveSection(0, step(X - CentreUR.X));
        RedrawSideViews(Before);
    }
    if (DragTickY && Y < RectUL.Bottom) {
        moveSection(1, step(Y - CentreUL.Y));
        RedrawSideViews(Before);
    }
    if (DragTickZL && Y > RectLL.Top)
        moveSection(2, step(CentreLR.Y - Y));
    if (DragTickZR && X > RectLR.Left)
        moveSection(2, step(CentreLR.X - X));
}

// The slider of the colour or the angles that has the keyboard focus, else "z-S".
TMultEdit* TFoCube::WheelTarget() const {
    for (const TMultEdits* group : {&MuRGB, &MuHSL, &MuCub})
        for (const auto& edit : *group)
            if (edit->Slider->hasFocus())
                return edit.get();
    return MuSch[2].get();
}

bool TFoCube::WheelTurned(QWheelEvent* Event) {
    const QPoint angle = Event->angleDelta();
    // Some touchpads report pixels only.
    const int delta = angle.isNull() ? Event->pixelDelta().y() : angle.y();
    const bool zoom = Event->modifiers() & Qt::ControlModifier;
    const void* target = zoom ? static_cast<const void*>(&Zoom) : WheelTarget();
    const int notches = WheelNotches.Add(target, delta, Event->timestamp());
    if (notches == 0)
        return true;
    if (zoom) {
        PlusMinusTimes(notches);
        return true;
    }
    bool handled = false;
    FormMouseWheel(
        int(std::clamp<int64_t>(int64_t(notches) * TWheelNotches::Notch,
                                std::numeric_limits<int>::min(), std::numeric_limits<int>::max())),
        handled);
    return handled;
}

bool TFoCube::Pinched(QNativeGestureEvent* Event) {
    if (Event->gestureType() == Qt::BeginNativeGesture)
        PinchSteps = 0;
    if (Event->gestureType() != Qt::ZoomNativeGesture)
        return false;
    // Taken: the window would otherwise pass it on to itself as well.
    Event->accept();
    const double steps = std::log1p(Event->value()) / std::log(1.04);
    if (!std::isfinite(steps))
        return true;
    PinchSteps += steps;
    const double whole = std::trunc(PinchSteps);
    PinchSteps -= whole;
    PlusMinusTimes(whole);
    return true;
}

void TFoCube::PlusMinusTimes(double Steps) {
    // The zoom and the speed reach their bounds long before this many steps.
    const double bounded = std::min(std::abs(Steps), 64.0);
    const int count = bounded >= 1 ? int(bounded) : 0; // NaN gives none
    if (count == 0)
        return;
    const bool plus = Steps > 0;
    if (Animating) {
        for (int i = 0; i < count; ++i)
            AnimSpeed = ScaledAnimSpeed(AnimSpeed, plus ? 2 : 0.5);
        return;
    }
    NoteStep(&Zoom);
    // A burst of steps (a wheel turned with Ctrl, a pinch) is drawn once.
    double zoom = Zoom;
    for (int i = 0; i < count; ++i)
        zoom = plus ? std::min(zoom * 1.04, ZoomBound()) : std::max(zoom / 1.04, 1.0);
    SetZoom(true, zoom);
    TakeColourOfViews();
}

// Handled tells the toolkit whether the window took the turn; it always does, since "z-S" takes
// what no focused slider does.
void TFoCube::FormMouseWheel(int WheelDelta, bool& Handled) {
    Handled = true;
    WheelSlider(*WheelTarget(), WheelDelta);
}
