// The shaded fill's set-up per row in lanes of doubles, one row a lane, shared by the x86 kernel
// files; Ops holds the operations of one instruction set. Every step is the reference's IEEE
// operation in the reference's order (the files are built without contraction into fused
// multiply-adds), so the lanes give its numbers exactly. Like ShadedSpan.h this header includes
// nothing of the library but declarations.
#pragma once

#include "render/PortableKernels.h"

#include <cstdint>

// The fields of a span in order, as 32-bit words: they are stored as one vector a row.
static_assert(sizeof(TRowSpan) == 32);

template <class Ops> struct TRowLanes {
    using D = typename Ops::D;
    static constexpr int Lanes = Ops::Lanes;
    static_assert(RowBatch % Lanes == 0);

    static void SetUp(const TTrapezoidRows& T, double FirstRow, int32_t Rows, double& W,
                      TRowSpan* Out) {
        for (int32_t r = 0; r < Rows; r += Lanes)
            if (!Chunk(T, FirstRow + r, Rows - r < Lanes ? Rows - r : Lanes, W, Out + r)) {
                SetUpRowsPortable(T, FirstRow + r, Rows - r, W, Out + r);
                return;
            }
    }

  private:
    static D Set(double V) { return Ops::Set(V); }

    // Round into a 32-bit integer as RoundToInt does, where V is in range; elsewhere (and for
    // NaN) the lane holds INT32_MIN, which the chunk then leaves to the reference.
    static typename Ops::I FixedPoint(D V) { return Ops::ToNearestInt32(V); }

    // Lanes rows (the first Rows of them count) from view row Y on; false, with nothing changed,
    // where a row skips so many pixels that only the reference's remainder gives their low bits,
    // or where a start or a step may lie outside the 32-bit range (which bad input alone gives).
    static bool Chunk(const TTrapezoidRows& T, double Y, int32_t Rows, double& W, TRowSpan* Out) {
        const D y = Ops::Add(Set(Y), Ops::Iota());
        const auto live = Ops::Less(Ops::Iota(), Set(Rows));
        // min and max in this operand order pass a NaN on, as the reference's comparisons do.
        const D t = Ops::Max(Ops::Zero(),
                             Ops::Min(Set(1), Ops::Mul(Ops::Sub(y, Set(T.TopY)), Set(T.RowScale))));
        const D xl = Ops::Round(Ops::Add(Set(T.Left), Ops::Mul(Set(T.LeftRun), t)));
        const D xr = Ops::Round(Ops::Add(Set(T.Right), Ops::Mul(Set(T.RightRun), t)));
        const D xs = Ops::Max(Set(T.FirstColumn), xl), xe = Ops::Min(Set(T.LastColumn), xr);
        const auto drawn = Ops::LessEqual(xs, xe);
        const D skipped = Ops::Sub(xs, xl);
        if (!Ops::AllOf(Ops::And(live, drawn), Ops::Less(skipped, Set(4294967296.0))))
            return false;

        // A row of one pixel or none keeps the width of the row before it.
        D w = Ops::Div(Set(FixedOne), Ops::Sub(xr, xl));
        alignas(64) double widths[Lanes];
        Ops::Store(widths, w);
        if (!Ops::AllOf(live, Ops::Less(xl, xr))) {
            alignas(64) double left[Lanes], right[Lanes];
            Ops::Store(left, xl);
            Ops::Store(right, xr);
            double carried = W;
            for (int i = 0; i < Lanes; ++i)
                carried = widths[i] = left[i] < right[i] ? widths[i] : carried;
            w = Ops::Load(widths);
        }

        typename Ops::I fields[8];
        fields[0] = Ops::ToInt32(Ops::Sub(xs, Set(T.FirstColumn)));
        fields[1] = Ops::ToInt32(Ops::Keep(drawn, Ops::Add(Ops::Sub(xe, xs), Set(1))));
        const auto skip = Ops::ToLow32(skipped);
        typename Ops::I starts[3], least = Ops::IntMax();
        // Unrolled, the fields stay in registers on their way to the stores.
#pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch) {
            const auto step =
                FixedPoint(Ops::Mul(Ops::Add(Ops::Mul(t, Set(T.F[ch])), Set(T.E[ch])), w));
            starts[ch] = FixedPoint(Ops::Add(Ops::Mul(t, Set(T.H[ch])), Set(T.G[ch])));
            least = Ops::MinInt(least, Ops::MinInt(step, starts[ch]));
            fields[5 + ch] = step;
        }
        // Rows that write nothing may hold anything.
        if (!Ops::AllOf(Ops::And(live, drawn), Ops::AboveIntMin(least)))
            return false;
#pragma GCC unroll 3
        for (int ch = 0; ch < 3; ++ch)
            fields[2 + ch] = Ops::AddInt(starts[ch], Ops::MulInt(skip, fields[5 + ch]));
        W = widths[Rows - 1];
        Ops::StoreSpans(fields, Out);
        return true;
    }
};
