#include "render/RowBands.h"

#include <QThreadPool>
#include <atomic>
#include <gtest/gtest.h>
#include <vector>

// However many pixels and rows, the bands cover every row of the range once and no other row;
// large pictures are shared out over as many bands as the pool has threads.
TEST(RowBands, CoverEveryRowOnce) {
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    const struct {
        int Top, Bottom;
        qsizetype Pixels;
        int Bands;
    } cases[] = {
        {0, 1, qsizetype(1) << 40, 1},
        {0, 1000, 1000, 1},
        {3, 3, qsizetype(1) << 40, 0},
        {7, 5, 1 << 30, 0},
        {10, 1090, 1920 * 1080, threads},
        {0, 3, qsizetype(1) << 40, std::min(threads, 3)},
        {0, 100001, qsizetype(1) << 40, threads},
    };
    for (const auto& c : cases) {
        std::vector<std::atomic<int>> hits(size_t(std::max(c.Top, c.Bottom)) + 1);
        std::atomic<int> bands = 0;
        InRowBands(c.Top, c.Bottom, c.Pixels, [&](int Top, int Bottom) {
            ++bands;
            for (int y = Top; y < Bottom; ++y)
                ++hits[size_t(y)];
        });
        EXPECT_EQ(bands, c.Bands) << c.Top << " to " << c.Bottom;
        for (size_t y = 0; y < hits.size(); ++y)
            ASSERT_EQ(hits[y], int(y) >= c.Top && int(y) < c.Bottom ? 1 : 0)
                << "row " << y << " of " << c.Top << " to " << c.Bottom;
    }
}
