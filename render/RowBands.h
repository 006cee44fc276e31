// Work on the rows of a large picture shared out over the toolkit's thread pool. Copying a picture
// is bound by memory, which one core alone does not keep busy.
#pragma once

#include <QtGlobal>
#include <functional>

// Runs Work(Top, Bottom) for bands of the rows Top to Bottom - 1 that together cover each row
// once, some on the pool's threads and one on this thread, and returns when all are done. Rows of
// fewer than a quarter of a million pixels in all are one band, on this thread. Work must not make
// an image detach.
void InRowBands(int Top, int Bottom, qsizetype Pixels, const std::function<void(int, int)>& Work);
