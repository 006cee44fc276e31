#include "render/RowBands.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// Fewer pixels than this are not worth a thread's start.
constexpr qsizetype PixelsPerThread = 256 * 1024;
// Bands much smaller than a thread's share: a thread that wakes late (a sleeping core can take
// longer to wake than a band takes) holds the call up for one small band at most, while the
// others take the rest.
constexpr qsizetype PixelsPerBand = 64 * 1024;

// The bands of one call, shared with the pool's tasks, which may start after the call returned.
struct TBands {
    TBands(int From, int To, int Bands, const std::function<void(int, int)>& Rows)
        : Top(From), Bottom(To), Count(Bands), Work(&Rows) {}

    int Top, Bottom, Count;
    const std::function<void(int, int)>* Work;
    std::atomic<int> Next = 0;
    QSemaphore Done;

    int BandTop(int Band) const { return Top + int(qint64(Bottom - Top) * Band / Count); }

    // Takes bands until none is left. Work is only reached while the call waits for its bands.
    void TakeBands() {
        for (int band; (band = Next.fetch_add(1)) < Count;) {
            (*Work)(BandTop(band), BandTop(band + 1));
            Done.release();
        }
    }
};

} // namespace

void InRowBands(int Top, int Bottom, qsizetype Pixels, const std::function<void(int, int)>& Work) {
    if (Top >= Bottom)
        return;
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int rows = Bottom - Top;
    const int threads = int(
        std::clamp<qsizetype>(Pixels / PixelsPerThread, 1, std::min(pool.maxThreadCount(), rows)));
    if (threads == 1) {
        Work(Top, Bottom);
        return;
    }
    const int count = int(std::clamp<qsizetype>(Pixels / PixelsPerBand, threads, rows));
    const auto bands = std::make_shared<TBands>(Top, Bottom, count, Work);
    for (int helper = 1; helper < threads; ++helper)
        pool.start([bands] { bands->TakeBands(); });
    // A sleeping thread can take longer to wake than its band takes: this thread takes bands
    // too, and waits only for those already begun.
    bands->TakeBands();
    bands->Done.acquire(count);
}
