// The pointer of bench/hover_cpu.sh: moves the X pointer through XTest at a steady rate for a
// while over a rectangle of the screen, as a hand sweeping a fast mouse would, and says how many
// moves it made and how many came late.
//
//   quaxel_pointer_sweep <rate Hz> <seconds> <left> <top> <width> <height>
//
// xdotool manages only a few hundred moves a second; this keeps 1000 Hz and more.
#include "bench/pointer/SweepPath.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int64_t NsPerSecond = 1'000'000'000;

int64_t NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * NsPerSecond + t.tv_nsec;
}

void SleepUntil(int64_t Ns) {
    const timespec t{time_t(Ns / NsPerSecond), long(Ns % NsPerSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

bool ParseNumber(const char* Text, double& Value) {
    char* end = nullptr;
    Value = std::strtod(Text, &end);
    return end != Text && *end == '\0';
}

} // namespace

int main(int argc, char** argv) {
    double numbers[6] = {};
    bool ok = argc == 7;
    for (int i = 0; ok && i < 6; ++i)
        ok = ParseNumber(argv[i + 1], numbers[i]);
    const double rate = numbers[0], seconds = numbers[1];
    const TSweepArea area{int(numbers[2]), int(numbers[3]), int(numbers[4]), int(numbers[5])};
    if (!ok || rate <= 0 || seconds <= 0 || area.Width < 2 || area.Height < 2) {
        std::fprintf(stderr,
                     "usage: %s <rate Hz> <seconds> <left> <top> <width> <height>\n"
                     "(a rate and a time above 0, a rectangle of at least 2 x 2 pixels)\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "%s: the X server has no XTest extension\n", argv[0]);
        return 1;
    }
    const int screen = DefaultScreen(display);
    if (area.Left < 0 || area.Top < 0 || area.Left + area.Width > DisplayWidth(display, screen) ||
        area.Top + area.Height > DisplayHeight(display, screen)) {
        std::fprintf(stderr, "%s: the rectangle is not on the screen\n", argv[0]);
        return 1;
    }

    // Deadlines are counted from the start, so that a late move does not shift the ones after it.
    const int64_t moves = int64_t(rate * seconds + 0.5);
    const int64_t start = NowNs();
    int64_t late = 0;
    TSweepPoint last{-1, -1};
    for (int64_t k = 0; k < moves; ++k) {
        const int64_t deadline = start + int64_t(double(k) * NsPerSecond / rate);
        SleepUntil(deadline);
        if (NowNs() - deadline > NsPerSecond / rate)
            ++late;
        last = SweepPoint(area, double(deadline - start) / NsPerSecond, last);
        XTestFakeMotionEvent(display, screen, last.X, last.Y, CurrentTime);
        XFlush(display);
    }
    // The last move's period belongs to the sweep as well.
    SleepUntil(start + int64_t(seconds * NsPerSecond));
    XSync(display, False);
    const double spent = double(NowNs() - start) / NsPerSecond;
    std::printf("moves %lld in %.3f s, %lld late by more than a period\n",
                static_cast<long long>(moves), spent, static_cast<long long>(late));
    XCloseDisplay(display);
    return 0;
}
