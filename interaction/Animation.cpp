// The animation: a loop, started right after the check box is ticked, that tilts, turns and rolls
// the cube and moves the sections, asks for a frame and lets pending events run, the frame's paint
// among them, until the animation is stopped. It keeps to the display's pace and sleeps while the
// window is not on the screen.
#include "interaction/Animation.h"

#include "geometry/Numbers.h"
#include "platform/DisplayPace.h"
#include "platform/PaintBox.h"
#include "platform/ProcessMessages.h"
#include "ui/FoCube.h"
#include "ui/MultEdit.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>
#include <chrono>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double Degree = pi / 180;
constexpr double TurnPerFrame = 0.0036651914291880921; // 0.21 degrees

} // namespace

double ScaledAnimSpeed(double Speed, double Factor) {
    return std::clamp(Speed * Factor, MinAnimSpeed, MaxAnimSpeed);
}

double TurnScale(double Speed, double TurnSeconds) {
    const double units = std::clamp(TurnSeconds / 0.02, 0.0, MaxTurnUnits);
    return std::min(Speed * units, MaxAnimSpeed);
}

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double WrapAngle(double Lo, double V, double Hi) {
    if (V < Lo)
        return (V + Hi) - Lo;
    if (V > Hi)
        return (V - Hi) + Lo;
    return V;
}

void TFoCube::ChAnimClick() {
    if (ChAnim->isChecked())
        StartAnimation();
    else
        StopAnimation();
}

void TFoCube::StartAnimation() {
    if (Animating)
        return;
    // The whole run is one step, from the state before it started.
    BeforeAnimation = CurrentUndoState();
    Animating = true;
    {
        const QSignalBlocker quiet(ChAnim);
        ChAnim->setChecked(true);
    }
    // The loop starts once the click is done, so that the box shows its tick while it runs.
    // Started from a posted call, the loop lets posted events run itself (ProcessMessages), the
    // window's paints among them.
    QMetaObject::invokeMethod(
        this, [this] { RunAnimation(); }, Qt::QueuedConnection);
}

// The loop sees the change at its next turn and ends.
void TFoCube::StopAnimation() {
    if (!Animating)
        return;
    Animating = false;
    {
        const QSignalBlocker quiet(ChAnim);
        ChAnim->setChecked(false);
    }
    if (BeforeAnimation)
        NoteStepFrom(*std::exchange(BeforeAnimation, std::nullopt));
    AnimSpeed = 1;
    AnimWalk.AnimZ = PosToStep(CutZ);
}

void TFoCube::RunAnimation() {
    // Stopped and started again while the loop still ran: that loop goes on.
    if (AnimationLoopRuns || !Animating)
        return;
    const QScopedValueRollback loopRuns(AnimationLoopRuns, true);
    AnimSpeed = 1;
    AnimWalk.AnimZ = PosToStep(CutZ);
    const auto running = [this] { return Animating; };
    // Each turn moves as far as the clock went on since the turn before it, so that the cube
    // turns at one pace whatever a turn costs on this machine at this size.
    double turnStart = AnimClock();
    while (running()) {
        if (!OnScreen(*this)) {
            // Nobody sees the frames: sleep until the window is back, then go on with one
            // ordinary step instead of a leap over the time away.
            ProcessMessagesWhile([&] { return running() && !OnScreen(*this); });
            turnStart = AnimClock() - RefreshPeriod(*this);
            continue;
        }
        QElapsedTimer frame;
        frame.start();
        const double now = AnimClock();
        AnimationTurn(TurnScale(AnimSpeed, now - turnStart));
        turnStart = now;
        ProcessMessages();
        ProcessMessagesFor(RefreshPeriod(*this) - double(frame.nsecsElapsed()) / 1e9, running);
    }
}

void TFoCube::AnimationTurn(double Scale) {
    TAnimWalk& walk = AnimWalk;
    Kipp = Kipp + (Random() * 0.06 + 0.06) * (walk.DirKipp * Degree) * Scale;
    if (Kipp > pi)
        walk.DirKipp = -1;
    if (Kipp < 0)
        walk.DirKipp = 1;
    Dreh = WrapAngle(0, Dreh + TurnPerFrame * Scale, 2 * pi);
    Rota = WrapAngle(-pi, Rota + Random() * 0.37 * Degree * Scale, pi);

    walk.AnimZ = walk.AnimZ + walk.DirZ * 0.2 * Scale;
    if (walk.AnimZ > 180)
        walk.DirZ = -1;
    if (walk.AnimZ < -180)
        walk.DirZ = 1;
    SectionStep[2] = MuSch[2]->Clamped(RoundToInt(walk.AnimZ));
    CutZ = StepToPos(SectionStep[2]);

    // The side sections turn back at +-180 steps measured from position 0. Their steps are
    // logical pixels of the view, so that they wander alike on screens of any density.
    const double bound = 180 * PosPerStep;
    const double pixel = BxBig->devicePixelRatioF();
    Cut[0] = Cut[0] + (Random() * 0.2 + 0.2) * walk.DirX * Scale * pixel;
    if (Cut[0] > bound)
        walk.DirX = -1;
    if (Cut[0] < -bound)
        walk.DirX = 1;
    Cut[1] = Cut[1] + (Random() * 0.2 + 0.2) * walk.DirY * Scale * pixel;
    if (Cut[1] > bound)
        walk.DirY = -1;
    if (Cut[1] < -bound)
        walk.DirY = 1;

    AngleStep[0] = MuCub[0]->Clamped(RoundToInt(Kipp / Degree));
    AngleStep[1] = MuCub[1]->Clamped(RoundToInt((Dreh - pi) / Degree));
    AngleStep[2] = MuCub[2]->Clamped(RoundToInt(Rota / Degree));
    CalcTransform();
    Redraw();
    PlaceMarkOfColour();
}

void TFoCube::FormClose() {
    StopAnimation();
}
