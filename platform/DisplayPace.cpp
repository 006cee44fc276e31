/*
 * Reads window and screen afresh on each call; only the artificial clock keeps state.
 */
#include "platform/DisplayPace.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

bool OnScreen(const QWidget& Window) {
    const QWindow* handle = Window.windowHandle();
    return !Window.isMinimized() && handle && handle->isExposed();
}

double SecondPerReadingClock() {
    static double seconds = 0;
    return seconds += 1;
}

double RefreshPeriod(const QWidget& Window) {
    const QScreen* screen = Window.screen();
    const double rate = screen ? screen->refreshRate() : 0;
    // A rate below 20, or no screen, counts as 60, so the period never exceeds 0.05.
    return 1 / (rate >= 20 ? rate : 60.0);
}
