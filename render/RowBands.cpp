/*
 * Splits a row range into contiguous bands, queues all but the first on the global pool, and runs
 * that one on the calling thread.
 */
#include "render/RowBands.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>

namespace {

// Fewer pixels than this are not worth a thread's start.
constexpr qsizetype PixelsPerBand = 256 * 1024;

} // namespace

void InRowBands(int Top, int Bottom, qsizetype Pixels, const std::function<void(int, int)>& Work) {
    if (Top >= Bottom)
        return;
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int bands = int(std::clamp<qsizetype>(
        std::min<qsizetype>(Pixels / PixelsPerBand, Bottom - Top), 1, pool.maxThreadCount()));
    // Neighbours share a boundary: 10 rows in 3 bands split at 0, 3, 6 and 10. The product is
    // 64-bit so it cannot overflow.
    const auto bandTop = [&](int Band) { return Top + int(qint64(Bottom - Top) * Band / bands); };
    QSemaphore done;
    for (int band = 1; band < bands; ++band)
        pool.start([&, band] {
            Work(bandTop(band), bandTop(band + 1));
            done.release();
        });
    Work(bandTop(0), bandTop(1));
    // The queued tasks hold references to this frame's locals, so it must outlive them.
    done.acquire(bands - 1);
}
