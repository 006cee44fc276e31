// The font configuration loaded on a thread of its own while the toolkit connects to the display:
// the first text of the window would otherwise wait for it.
#pragma once

#include <thread>

// Returns the thread that loads it; the configuration is shared, so the toolkit's own later start
// of it finds the work done or waits for it.
std::jthread WarmUpFonts();
