// The pixel kernels for x86-64, one set per instruction set; each file is compiled for its own
// set, so that nothing here runs unless the CPU has said it can.
#pragma once

#include "render/RowSetUp.h"

#include <cstdint>

// What a span writer does: shade its pixels; or only make the same stores of bytes that take no
// arithmetic; or only the arithmetic, keeping the bytes in registers instead of storing them. The
// last two are the floors under its figures that the benchmarks measure.
enum class TSpanWork { Shade, StoreOnly, ArithmeticOnly };

// Keeps the bytes in a vector, or in a buffer of the caller's, as if they were stored where the
// span is, so that none of the arithmetic that makes them is left out. Always inlined: no copy
// compiled for one instruction set stands in for another.
template <class V> inline __attribute__((always_inline)) void KeepUnstored(V Bytes) {
    asm volatile("" : : "v"(Bytes));
}
inline __attribute__((always_inline)) void KeepUnstored(const uint8_t* Bytes) {
    asm volatile("" : : "r"(Bytes) : "memory");
}

// Contracts as TSpanWriter, TRowConverter and TRowSetUp in render/PixelKernels.h and
// render/RowSetUp.h.
void WriteSpanSse41(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]);
void StoreSpanSse41(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]);
void ArithmeticSpanSse41(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                         const uint32_t Step[3]);
void ConvertRowSse41(const uint8_t* Source, uint32_t* Target, int32_t Count);
void WriteSpanAvx2(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]);
void StoreSpanAvx2(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]);
void ArithmeticSpanAvx2(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                        const uint32_t Step[3]);
void ConvertRowAvx2(const uint8_t* Source, uint32_t* Target, int32_t Count);
void WriteSpanAvx512(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]);
void StoreSpanAvx512(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]);
void ArithmeticSpanAvx512(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                          const uint32_t Step[3]);
void ConvertRowAvx512(const uint8_t* Source, uint32_t* Target, int32_t Count);
void SetUpRowsAvx2(const TTrapezoidRows& T, double FirstRow, int32_t Rows, double& W,
                   TRowSpan* Out);
void SetUpRowsAvx512(const TTrapezoidRows& T, double FirstRow, int32_t Rows, double& W,
                     TRowSpan* Out);
