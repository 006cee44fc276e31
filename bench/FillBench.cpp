// The shaded fill of the main section at three drawing-box sizes, each against memset of as many
// bytes as the fill writes, timed in turn within every iteration so both see the same machine.
#include "render/ShadedFill.h"
#include "scene/CubeState.h"
#include "scene/SectionPolygon.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

// A laid-out window state with its main section, as a frame draws it.
struct MainSection : TCubeState {
    MainSection(int width, int height) {
        InitBaseMatrix();
        CalcViewGeometry(width, height);
        CutPolygon(MainCorners, Polygon, CutZ);
    }

    TPixelView Picture() { return {Bmp.bits(), BmpStride, BmpWidth, BmpHeight}; }
    void Fill() { FillPolygon(Picture(), BmpCentre, Polygon, ViewMatrix); }

    TAVect Polygon;
};

// The pixels the fill writes: those that come out the same on a black and on a white picture.
int64_t CoveredPixels(MainSection& s) {
    std::memset(s.Bmp.bits(), 0x00, size_t(s.Bmp.sizeInBytes()));
    s.Fill();
    const std::vector<uint8_t> onBlack(s.Bmp.constBits(), s.Bmp.constBits() + s.Bmp.sizeInBytes());
    std::memset(s.Bmp.bits(), 0xFF, size_t(s.Bmp.sizeInBytes()));
    s.Fill();
    int64_t covered = 0;
    for (int y = 0; y < s.BmpHeight; ++y) {
        const uint8_t* black = onBlack.data() + y * s.Bmp.bytesPerLine();
        const uint8_t* white = s.Bmp.constScanLine(y);
        for (int x = 0; x < 3 * s.BmpWidth; x += 3)
            covered += std::memcmp(black + x, white + x, 3) == 0;
    }
    return covered;
}

void FillMainSection(benchmark::State& state) {
    MainSection s(int(state.range(0)), int(state.range(1)));
    const int64_t pixels = CoveredPixels(s);
    uint8_t* const bytes = s.Bmp.bits();
    using Clock = std::chrono::steady_clock;
    Clock::duration fillTime{}, memsetTime{};
    uint8_t value = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        s.Fill();
        benchmark::ClobberMemory();
        const auto filled = Clock::now();
        std::memset(bytes, ++value, size_t(3 * pixels));
        benchmark::ClobberMemory();
        const auto cleared = Clock::now();
        fillTime += filled - start;
        memsetTime += cleared - filled;
        state.SetIterationTime(std::chrono::duration<double>(filled - start).count());
    }
    const double perPixel = 1e9 / (double(state.iterations()) * double(pixels));
    state.counters["px"] = double(pixels);
    state.counters["fill_ns_per_px"] = std::chrono::duration<double>(fillTime).count() * perPixel;
    state.counters["memset_ns_per_px"] =
        std::chrono::duration<double>(memsetTime).count() * perPixel;
    state.counters["fill_to_memset"] = double(fillTime.count()) / double(memsetTime.count());
}

} // namespace

BENCHMARK(FillMainSection)
    ->Args({700, 565})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
