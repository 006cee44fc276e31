#include "render/RowBands.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The bands the rule promises: a thread for every 256 Ki pixels, at most one per row and no more
// than the pool's, this thread counted; with more than one thread, a band for every 64 Ki pixels,
// at least one a thread and at most one a row.
int ExpectedBands(int Top, int Bottom, qsizetype Pixels, int Threads) {
    if (Top >= Bottom)
        return 0;
    const qsizetype rows = Bottom - Top;
    const qsizetype threads =
        std::clamp<qsizetype>(Pixels / (256 * 1024), 1, std::min<qsizetype>(Threads, rows));
    return threads == 1 ? 1 : int(std::clamp<qsizetype>(Pixels / (64 * 1024), threads, rows));
}

} // namespace

// However many pixels, rows and pool threads, the bands cover every row of the range once and no
// other row, and large pictures are shared out as far as the pool allows.
TEST(RowBands, CoverEveryRowOnce) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const auto restore =
        qScopeGuard([&pool, threads = pool.maxThreadCount()] { pool.setMaxThreadCount(threads); });
    const struct {
        int Top, Bottom;
        qsizetype Pixels;
    } cases[] = {
        {0, 1, qsizetype(1) << 40}, {0, 1000, 1000},
        {3, 3, qsizetype(1) << 40}, {7, 5, 1 << 30},
        {10, 1090, 1920 * 1080},    {0, 2160, 3840 * 2160},
        {0, 3, qsizetype(1) << 40}, {0, 100001, qsizetype(1) << 40},
        {0, 1000, 512 * 1024 - 1},  {0, 1000, 512 * 1024},
        {0, 5, 3 * 1024 * 1024},
    };
    for (const int threads : {1, 2, 7, 8, 15, 64}) {
        pool.setMaxThreadCount(threads);
        for (const auto& c : cases) {
            std::vector<std::atomic<int>> hits(size_t(std::max(c.Top, c.Bottom)) + 1);
            std::atomic<int> bands = 0;
            InRowBands(c.Top, c.Bottom, c.Pixels, [&](int Top, int Bottom) {
                ++bands;
                for (int y = Top; y < Bottom; ++y)
                    ++hits[size_t(y)];
            });
            EXPECT_EQ(bands, ExpectedBands(c.Top, c.Bottom, c.Pixels, threads))
                << c.Top << " to " << c.Bottom << " with " << threads << " threads";
            for (size_t y = 0; y < hits.size(); ++y)
                ASSERT_EQ(hits[y], int(y) >= c.Top && int(y) < c.Bottom ? 1 : 0)
                    << "row " << y << " of " << c.Top << " to " << c.Bottom << " with " << threads
                    << " threads";
        }
    }
}

// With every thread of the pool held up, the caller takes all the bands itself instead of waiting
// for a thread to come free.
TEST(RowBands, ABusyPoolHoldsNothingUp) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const auto restore =
        qScopeGuard([&pool, threads = pool.maxThreadCount()] { pool.setMaxThreadCount(threads); });
    pool.setMaxThreadCount(4);
    QSemaphore release, started;
    for (int i = 0; i < 4; ++i)
        pool.start([&] {
            started.release();
            release.acquire();
        });
    started.acquire(4);
    std::atomic<int> rows = 0;
    auto call = std::async(std::launch::async, [&] {
        InRowBands(0, 2000, qsizetype(1) << 30, [&](int Top, int Bottom) { rows += Bottom - Top; });
    });
    const bool returned = call.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    release.release(4);
    call.wait();
    pool.waitForDone();
    EXPECT_TRUE(returned) << "the call waited for the busy pool";
    EXPECT_EQ(rows, 2000);
}
