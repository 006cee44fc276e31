// Start-up timing (bench/startup.sh): a line on standard output whenever a frame of a widget has
// reached the screen, on the monotonic clock a launcher can read just before it starts the program.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// At every paint of Widget for which TakeFrame() returns true, waits until that paint is flushed
// and the window system has handled it, then prints "frame <CLOCK_MONOTONIC in ns> <Details()>".
void ReportFrames(QWidget* Widget, std::function<bool()> TakeFrame,
                  std::function<QString()> Details);
