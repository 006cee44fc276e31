// The pixel kernels in plain C++: the reference for every other version, the path on CPUs
// without one, and the finish of spans too short for a vector.
#pragma once

#include "render/RowSetUp.h"

#include <cstdint>

// Contracts as TSpanWriter, TRowConverter and TRowSetUp in PixelKernels.h and RowSetUp.h.
void WriteSpanPortable(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                       const uint32_t Step[3]);
// The same stores as WriteSpanPortable, of bytes that take no arithmetic: the floor under its
// figures that the benchmarks measure.
void StoreSpanPortable(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                       const uint32_t Step[3]);
void ConvertRowPortable(const uint8_t* Source, uint32_t* Target, int32_t Count);
void SetUpRowsPortable(const TTrapezoidRows& T, double FirstRow, int32_t Rows, double& W,
                       TRowSpan* Out);
