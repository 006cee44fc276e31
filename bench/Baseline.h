// Every figure is a ratio against a baseline measured in the same run (memset or memcpy of the
// same bytes, or another piece of work), because these machines are noisy: the work and its
// baseline are timed in turn within every iteration. A benchmark states its goals as counters;
// the run ends with one line per goal (see BenchMain.cpp).
#pragma once

#include "render/PixelKernels.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The suffix of the counter that holds the most a figure may be.
inline constexpr const char* GoalSuffix = " goal";

// Sets a figure and the most it may be.
inline void SetGoal(benchmark::State& State, const std::string& Figure, double Value, double Most) {
    State.counters[Figure] = Value;
    State.counters[Figure + GoalSuffix] = Most;
}

// Seconds of a piece of work and of its baseline: the medians over the iterations, so that an
// iteration that another process interrupted does not count.
struct TTimes {
    double Work = 0, Baseline = 0;
    double Ratio() const { return Work / Baseline; }
};

inline double Median(std::vector<double>& Seconds) {
    if (Seconds.empty())
        return 0;
    std::nth_element(Seconds.begin(), Seconds.begin() + Seconds.size() / 2, Seconds.end());
    return Seconds[Seconds.size() / 2];
}

// Runs Work and then Baseline in every iteration; only Work counts as the iteration's time.
// Settle runs after them, untimed, to leave nothing of Baseline for the next Work to finish.
template <class TWork, class TBaseline, class TSettle = void (*)()>
TTimes TimeInTurn(
    benchmark::State& State, TWork&& Work, TBaseline&& Baseline, TSettle&& Settle = [] {}) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    std::vector<double> work, baseline;
    for (auto _ : State) {
        const auto start = Clock::now();
        Work();
        benchmark::ClobberMemory();
        const auto worked = Clock::now();
        Baseline();
        benchmark::ClobberMemory();
        const auto done = Clock::now();
        work.push_back(seconds(worked - start));
        baseline.push_back(seconds(done - worked));
        State.SetIterationTime(work.back());
        Settle();
    }
    return {Median(work), Median(baseline)};
}

// The benchmarks run every kernel level this CPU runs; the goals are set for the one the program
// picks at run time (and for SSE4.1, what every x86-64 build can count on).
inline bool IsDispatched(const TPixelKernels& Kernels) {
    return std::string_view(Kernels.Name) == FastestPixelKernels().Name;
}

// Registers a benchmark that times itself with TimeInTurn.
template <class... TArgs> void RegisterTimedInTurn(const std::string& Name, TArgs&&... Args) {
    benchmark::RegisterBenchmark(Name.c_str(), std::forward<TArgs>(Args)...)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

inline std::string SizeName(int Width, int Height) {
    return std::to_string(Width) + "x" + std::to_string(Height);
}
