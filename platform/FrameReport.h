// Start-up timing (bench/startup.sh): a line on standard output whenever a frame of a widget has
// reached the screen, on the monotonic clock a launcher can read just before it starts the program.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// After every paint of Widget, once it is flushed, asks TakeFrame() whether it showed a frame; if
// so, waits until the window system has handled the paint, then prints "frame <CLOCK_MONOTONIC in
// ns> <Details()>".
void ReportFrames(QWidget* Widget, std::function<bool()> TakeFrame,
                  std::function<QString()> Details);
