// What the display shows of a window and how often: whether it is on the screen at all, and the
// period of the screen's refresh, the pace at which anything new need reach it.
#pragma once

class QWidget;

// Not minimised and exposed: mapped, on the workspace shown, and on Wayland given frames.
bool OnScreen(const QWidget& Window);

// The display's refresh period in seconds. Widgets get no signal per frame on this toolkit's X11
// backend, so the program keeps time itself; 60 Hz where the screen does not tell.
double RefreshPeriod(const QWidget& Window);

// A clock, in seconds, on which every reading comes a second after the one before: a window that
// keeps its pace by it shows every change at once, as tools and tests want it.
double SecondPerReadingClock();
