// The baseline every figure is compared with: memset of the same number of bytes, measured in
// the same run, because these machines are noisy.
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <vector>

// The fastest of a few memsets of `bytes` bytes, in seconds.
inline double MemsetSeconds(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    double best = 1e9;
    for (int run = 0; run < 30; ++run) {
        const auto start = std::chrono::steady_clock::now();
        std::memset(buffer.data(), run, buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Times the loop of a benchmark itself, so that its figures can be set against the baseline.
class LoopClock {
  public:
    LoopClock() : Start(std::chrono::steady_clock::now()) {}
    double SecondsPerIteration(const benchmark::State& state) const {
        const double total =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        return total / double(std::max<int64_t>(state.iterations(), 1));
    }

  private:
    std::chrono::steady_clock::time_point Start;
};

// ns per pixel and the ratio to memset of the same pixels' bytes.
inline void ReportAgainstMemset(benchmark::State& state, double secondsPerIteration, double pixels,
                                double memsetSeconds) {
    state.counters["ns_per_pixel"] = secondsPerIteration / pixels * 1e9;
    state.counters["memset_ns_per_pixel"] = memsetSeconds / pixels * 1e9;
    state.counters["x_memset"] = secondsPerIteration / memsetSeconds;
}
