// The composition of a frame (five views, edges, labels) against memset of the picture's bytes, and
// a whole frame as the user gets it (the composition and the paint of the whole box) against that
// composition; the handling of a mouse move over the main view, of a burst of moves within one
// refresh and of one turn of the animation against a whole frame.
#include "Baseline.h"
#include "platform/DisplayPace.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/ProcessMessages.h"
#include "ui/FoCube.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

const int Sizes[][2] = {{700, 565}, {1920, 1080}, {3840, 2160}};

// A window laid out by its own layout at a size that gives the drawing box Width x Height, so
// that no control lies over the box, with every paint it asked for done.
std::unique_ptr<TFoCube> WindowWithBox(int Width, int Height) {
    auto window = std::make_unique<TFoCube>();
    // Every change shown at once, as after a pause of the user's.
    window->ShowClock = SecondPerReadingClock;
    window->show();
    // Once shown, the window centres itself on the screen, shrunk to it; the box is sized after.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    window->WMExitSizeMove();
    // The box is the client area less the column of controls and a margin of 4 all round.
    window->resize(Width + 8 + window->Panel->width(), Height + 8);
    window->WMExitSizeMove();
    window->Kipp = 0.6;
    window->Dreh = 3.6;
    window->Rota = 0.3;
    window->CalcTransform();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    return window;
}

bool BoxAsAsked(benchmark::State& State, const TFoCube& Window, int Width, int Height) {
    if (Window.BxBig->size() == QSize(Width, Height))
        return true;
    State.SkipWithError("the layout gave the drawing box another size");
    return false;
}

// The small window is the size the program opens with; its figures are there to compare.
bool LargeBox(int Width) {
    return Width >= 1920;
}

void DrawAll(benchmark::State& State, int Width, int Height) {
    const auto window = WindowWithBox(Width, Height);
    if (!BoxAsAsked(State, *window, Width, Height))
        return;
    QImage& picture = window->Bmp;
    uint8_t value = 0;
    const TTimes times = TimeInTurn(
        State, [&] { window->DrawAll(); },
        [&] { std::memset(picture.bits(), ++value, size_t(picture.sizeInBytes())); });
    State.counters["ns_per_px"] = times.Work / (double(Width) * Height) * 1e9;
    State.counters["x_memset"] = times.Ratio();
}

// A whole frame as the user gets it: composed, then the whole box painted into the window's
// backing store.
void WholeFrame(TFoCube& Window) {
    Window.DrawAll();
    Window.BxBig->repaint();
}

void WholeFrameBench(benchmark::State& State, int Width, int Height) {
    const auto window = WindowWithBox(Width, Height);
    if (!BoxAsAsked(State, *window, Width, Height))
        return;
    const TTimes times = TimeInTurn(
        State, [&] { WholeFrame(*window); }, [&] { window->DrawAll(); });
    State.counters["x_DrawAll"] = times.Ratio();
}

// A whole frame with the views shown as seen with protanopia against one as seen with normal
// vision; the difference per pixel is what the simulation's pass costs.
void SimulatedFrame(benchmark::State& State, int Width, int Height) {
    const auto window = WindowWithBox(Width, Height);
    if (!BoxAsAsked(State, *window, Width, Height))
        return;
    const TTimes times = TimeInTurn(
        State,
        [&] {
            window->ColorVision = TColorVision::Protanopia;
            WholeFrame(*window);
        },
        [&] {
            window->ColorVision = TColorVision::Normal;
            WholeFrame(*window);
        });
    State.counters["ns_per_px_more"] =
        (times.Work - times.Baseline) / (double(Width) * Height) * 1e9;
    if (LargeBox(Width))
        SetGoal(State, "x_plain_frame", times.Ratio(), 2.0);
    else
        State.counters["x_plain_frame"] = times.Ratio();
}

// Work on the window, which runs the pending events that paint what it changed, against a whole
// frame of the same size. The work is timed as it comes in use, after the same work once more: a
// hover is a stream of moves, the animation one of turns. Work right after a whole frame finds
// the picture and the backing store in the caches of the pool's threads, which drew and copied
// them; that first run has a figure of its own, x_frame_after_frame, without a goal.
void AgainstWholeFrame(benchmark::State& State, TFoCube& Window, int Width,
                       const std::function<void()>& Work, double Goal) {
    const auto shown = [&] {
        Work();
        ProcessMessages();
    };
    std::vector<double> afterFrame;
    const auto timedAfterFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        shown();
        afterFrame.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
    shown();
    const TTimes times = TimeInTurn(
        State, shown, [&] { WholeFrame(Window); }, timedAfterFrame);
    if (LargeBox(Width))
        SetGoal(State, "x_frame", times.Ratio(), Goal);
    else
        State.counters["x_frame"] = times.Ratio();
    State.counters["x_frame_after_frame"] = Median(afterFrame) / times.Baseline;
}

// The pointer moves to and fro inside the main view with no colour fixed, after a pause, so that
// the move is shown at once: the side views follow it, and the colour under it is picked and
// shown.
void MouseMove(benchmark::State& State, int Width, int Height) {
    const auto window = WindowWithBox(Width, Height);
    if (!BoxAsAsked(State, *window, Width, Height))
        return;
    const int reach = int(window->SphereRadius / 4);
    const TPoint points[2] = {{window->BoxCentre.X + reach, window->BoxCentre.Y + reach / 2},
                              {window->BoxCentre.X - reach / 2, window->BoxCentre.Y - reach}};
    int next = 0;
    AgainstWholeFrame(
        State, *window, Width,
        [&] {
            window->Fixed = false;
            const TPoint p = points[next++ % 2];
            window->BxBigMouseMove(Qt::NoButton, p.X, p.Y);
        },
        Width >= 3840 ? 0.45 : 0.6);
}

// A burst of 16 moves over the main view within one refresh period, as a fast mouse reports them
// to the window, and the refresh that shows them all.
void MouseBurst(benchmark::State& State, int Width, int Height) {
    const auto window = WindowWithBox(Width, Height);
    if (!BoxAsAsked(State, *window, Width, Height))
        return;
    // The clock stands still: every move comes within the period of the refresh before it.
    window->ShowClock = [] { return 0.0; };
    window->ShowChanges();
    QWindow* const handle = window->windowHandle();
    const QPoint box = window->BxBig->mapTo(window.get(), QPoint());
    const int reach = int(window->SphereRadius / 3);
    int next = 0;
    AgainstWholeFrame(
        State, *window, Width,
        [&] {
            window->Fixed = false;
            for (int i = 0; i < 16; ++i, ++next) {
                const QPointF p(box.x() + window->BoxCentre.X + reach * std::sin(next * 0.7),
                                box.y() + window->BoxCentre.Y + reach * std::cos(next * 1.1));
                QMouseEvent move(QEvent::MouseMove, p, p, handle->mapToGlobal(p), Qt::NoButton,
                                 Qt::NoButton, {});
                QCoreApplication::sendEvent(handle, &move);
            }
            window->ShowChanges();
        },
        0.7);
}

// One turn of the animation's loop: the steps, the transform, the frame and the four slider
// writes; the pending events then paint it all.
void AnimationTurn(benchmark::State& State, int Width, int Height) {
    const auto window = WindowWithBox(Width, Height);
    if (!BoxAsAsked(State, *window, Width, Height))
        return;
    AgainstWholeFrame(
        State, *window, Width, [&] { window->AnimationTurn(1); }, 1.3);
}

const struct {
    std::string Name;
    void (*Run)(benchmark::State&, int, int);
} Benches[] = {
    {"DrawAll", DrawAll},     {"WholeFrame", WholeFrameBench}, {"SimulatedFrame", SimulatedFrame},
    {"MouseMove", MouseMove}, {"MouseBurst", MouseBurst},      {"AnimationTurn", AnimationTurn}};

const bool Registered = [] {
    for (const auto& size : Sizes)
        for (const auto& bench : Benches)
            RegisterTimedInTurn(bench.Name + "/" + SizeName(size[0], size[1]), bench.Run, size[0],
                                size[1]);
    return true;
}();

} // namespace
