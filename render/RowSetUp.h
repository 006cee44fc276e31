// The shaded fill's arithmetic per row, apart from its pixels: where each row's span starts, how
// long it is, and its accumulators and steps. The kernels that do it for several rows at once
// give exactly the reference's numbers, so they are chosen at run time like the span writers.
#pragma once

#include <cstdint>

// 16.16 fixed point.
inline constexpr double FixedOne = 65536;

// The constants of one trapezoid, in view coordinates.
struct TTrapezoidRows {
    double TopY, RowScale;          // t of row y is (y - TopY) * RowScale, clamped to [0, 1]
    double Left, LeftRun;           // the left end is Left + LeftRun * t, rounded
    double Right, RightRun;         // the right end likewise
    double FirstColumn, LastColumn; // the picture's columns
    // Per channel: step (t * F + E) * w with w = 65536 / width, start t * H + G.
    double E[3], F[3], G[3], H[3];
};

// One row's span as the span writer takes it.
struct TRowSpan {
    int32_t Column; // the picture's column of the first pixel written
    int32_t Count;  // 0 when the row writes nothing; then the other fields mean nothing
    uint32_t Acc[3], Step[3];
};

// The most rows of one call.
inline constexpr int32_t RowBatch = 16;

// Sets up Rows rows (1 to RowBatch) from view row FirstRow on into Out, which has room for
// RowBatch of them (those past Rows may be overwritten). W is the inverse width carried from row to
// row: a row of one pixel or none keeps the one before it.
using TRowSetUp = void (*)(const TTrapezoidRows& T, double FirstRow, int32_t Rows, double& W,
                           TRowSpan* Out);
