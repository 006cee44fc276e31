// The loops that touch every pixel or row of a frame, in one version per instruction set: the
// span of the shaded fill, its set-up per row, and the conversion of the 24-bit picture for the
// screen. Every version gives the same bytes as the portable one, which is the reference; the
// fastest one the CPU runs is chosen once, at first use.
#pragma once

#include "render/RowSetUp.h"

#include <cstdint>
#include <vector>

// Writes Count pixels (none when Count <= 0) from First on, three bytes each: pixel i gets bits
// 16..23 of Acc[2] + i * Step[2] (blue), then of Acc[1] + i * Step[1] (green), then of
// Acc[0] + i * Step[0] (red), in 32-bit arithmetic that wraps around. No other byte is written.
using TSpanWriter = void (*)(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                             const uint32_t Step[3]);

// Converts Count pixels of bytes blue, green, red into 32-bit pixels 0xFFRRGGBB.
using TRowConverter = void (*)(const uint8_t* Source, uint32_t* Target, int32_t Count);

enum class TSimdLevel { Portable, Sse41, Avx2, Avx512 };

struct TPixelKernels {
    TSimdLevel Level;
    const char* Name;
    TSpanWriter WriteSpan;
    // The same stores as WriteSpan, of bytes that take no arithmetic: for the benchmarks' floor.
    TSpanWriter StoreSpan;
    // The arithmetic of WriteSpan with none of its stores: the benchmarks' other floor. The
    // portable level, which has no such floors, has none.
    TSpanWriter ArithmeticSpan;
    TRowConverter ConvertRow;
    TRowSetUp SetUpRows;
};

// The kernels of every level that this build holds and this CPU runs, narrowest first.
std::vector<TPixelKernels> UsablePixelKernels();

// The widest of them.
const TPixelKernels& FastestPixelKernels();
