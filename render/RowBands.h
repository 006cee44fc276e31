// Work on the rows of a large picture shared out over the toolkit's thread pool. Copying a picture
// is bound by memory, which one core alone does not keep busy.
#pragma once

#include <QtGlobal>
#include <functional>

// Runs Work(Top, Bottom) for bands of the rows Top to Bottom - 1 that together cover each row
// once, and returns when all are done. This thread and the pool's threads take the bands as they
// come free, so a busy or slow pool delays nothing. Rows of fewer than half a million pixels in all
// are one band, on this thread. Work must not make an image detach.
void InRowBands(int Top, int Bottom, qsizetype Pixels, const std::function<void(int, int)>& Work);
