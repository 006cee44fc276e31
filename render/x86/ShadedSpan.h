// The span writer of the shaded fill for vectors of W bytes, shared by the x86 kernel files; Ops
// holds the few operations that differ between instruction sets: SSE4.1 and AVX2 write whole spans
// with it. (AVX-512 has masked stores, which make a simpler kernel of its own.)
//
// The accumulators are linear in the pixel: pixel i of a span shows Acc + i * Step, in 32-bit
// arithmetic that wraps around exactly as the portable loop's additions do. So every output byte
// gets a 32-bit lane of its own: four vectors Q[0..3] cover the W bytes of a window, lane d of Q[e]
// holding the accumulator of the window's byte 4d + e, and the blends of the four put byte 2 of
// every lane into memory order. Q[1] and Q[3] hold their accumulators times 256 (which keeps the
// bits up to their byte 2, now byte 3), so that only one of the four needs a shift. Three windows
// make W pixels, after which every lane has moved on by W pixels: one addition per vector. Short
// spans take only windows that begin at a pixel, W / 3 pixels apart, instead. The kernel files
// include nothing but declarations, this header and the intrinsics, so that no inline function of
// the library is compiled for a wider instruction set there.
#pragma once

#include "render/PortableKernels.h"
#include "render/x86/X86Kernels.h"

#include <cstddef>
#include <cstdint>

template <int Lanes> struct TSpanLanes {
    // Lane d of pattern m: the channel of the byte m + d of a pixel's three (blue is channel 2).
    uint32_t Channel[3][Lanes];
    // Lane d for the bytes s + 4d of a window (s = 0..5): their pixel.
    uint32_t Pixel[6][Lanes];
};

template <int Lanes> constexpr TSpanLanes<Lanes> MakeSpanLanes() {
    TSpanLanes<Lanes> lanes{};
    for (int d = 0; d < Lanes; ++d) {
        for (int m = 0; m < 3; ++m)
            lanes.Channel[m][d] = uint32_t(2 - (m + d) % 3);
        for (int s = 0; s < 6; ++s)
            lanes.Pixel[s][d] = uint32_t((s + 4 * d) / 3);
    }
    return lanes;
}

template <class Ops, TSpanWork Work = TSpanWork::Shade> class TShadedSpan {
    using V = typename Ops::V;
    static constexpr int W = Ops::Bytes;
    static constexpr int Lanes = W / 4;
    // 3 * 43 = 129 is 1 modulo every vector width: it turns a byte offset into pixels.
    static constexpr uintptr_t InverseOf3 = 43;
    static constexpr bool Shades = Work != TSpanWork::StoreOnly;
    static_assert(W == 16 || W == 32 || W == 64);
    alignas(64) static constexpr TSpanLanes<Lanes> Lane = MakeSpanLanes<Lanes>();
    // Aligned blocks take a head of up to three windows first; below this length it costs more
    // than the stores across cache lines that it saves.
    static constexpr int32_t AlignFrom = 8 * W;
    // Shorter spans are written in strides of whole pixels, which need one window set up instead
    // of the three of a block, and no rest.
    static constexpr int32_t StridesBelow = 4 * W;
    // The pixels of a stride: the W bytes of a window but the last W % 3.
    static constexpr uint32_t StridePixels = W / 3;
    // The window that ends with a span begins this many bytes into a pixel (the R of At).
    static constexpr int LastPhase = (3 - W % 3) % 3;

  public:
    static void Write(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                      const uint32_t Step[3]) {
        if (Count <= 0)
            return;
        if (3 * int64_t(Count) < W) {
            if constexpr (Work == TSpanWork::Shade) {
                WriteSpanPortable(First, Count, Acc, Step);
            } else if constexpr (Work == TSpanWork::StoreOnly) {
                StoreSpanPortable(First, Count, Acc, Step);
            } else {
                uint8_t bytes[W];
                WriteSpanPortable(bytes, Count, Acc, Step);
                KeepUnstored(bytes);
            }
            return;
        }
        const TShadedSpan span(Acc, Step);
        if (Count < StridesBelow) {
            span.WriteStrides(First, uint32_t(Count));
            return;
        }
        uint32_t pixel = 0;
        if (Count >= AlignFrom) {
            // The blocks start at the first pixel whose bytes begin on a vector boundary; the
            // windows before it are written whole and overlap the first block with equal bytes.
            const uint32_t head = uint32_t((0 - uintptr_t(First)) * InverseOf3) & (W - 1);
            span.WriteHead(First, 3 * head);
            pixel = head;
        }
        if (uint32_t(Count) - pixel >= uint32_t(W))
            pixel = span.WriteBlocks(First, uint32_t(Count), pixel);
        span.WriteRest(First, uint32_t(Count), pixel);
    }

  private:
    V A[3], S[3]; // Acc and Step spread by the lane patterns

    TShadedSpan(const uint32_t Acc[3], const uint32_t Step[3]) {
        if constexpr (!Shades) {
            A[0] = Ops::Broadcast(Acc[0]);
            return;
        }
        const auto acc = Ops::FirstThree(Acc), step = Ops::FirstThree(Step);
        A[0] = Ops::template Spread<0>(acc, Lane.Channel[0]);
        A[1] = Ops::template Spread<1>(acc, Lane.Channel[1]);
        A[2] = Ops::template Spread<2>(acc, Lane.Channel[2]);
        S[0] = Ops::template Spread<0>(step, Lane.Channel[0]);
        S[1] = Ops::template Spread<1>(step, Lane.Channel[1]);
        S[2] = Ops::template Spread<2>(step, Lane.Channel[2]);
    }

    // The window that begins at byte 3 * Pixel + R of the span.
    template <int R> void At(uint32_t Pixel, V (&Q)[4]) const {
        if constexpr (!Shades) {
            Q[0] = A[0];
            return;
        }
        const V pixel = Ops::Broadcast(Pixel);
#pragma GCC unroll 4
        for (int e = 0; e < 4; ++e) {
            const V p = Ops::Add(pixel, Ops::Load(Lane.Pixel[R + e]));
            const V q = Ops::Add(A[(R + e) % 3], Ops::Mul(p, S[(R + e) % 3]));
            Q[e] = e % 2 ? Ops::template ShiftLeft<8>(q) : q;
        }
    }

    // Window J of the W pixels from Pixel on.
    template <int J> void Window(uint32_t Pixel, V (&Q)[4]) const {
        At<J * W % 3>(Pixel + J * W / 3, Q);
    }

    static void Store(uint8_t* At, const V (&Q)[4]) {
        if constexpr (Work == TSpanWork::Shade)
            Ops::Store(At, Ops::BytesOfLanes(Q[0], Q[1], Q[2], Q[3]));
        else if constexpr (Work == TSpanWork::StoreOnly)
            Ops::Store(At, Q[0]);
        else
            KeepUnstored(Ops::BytesOfLanes(Q[0], Q[1], Q[2], Q[3]));
    }

    void WriteHead(uint8_t* First, uint32_t Bytes) const {
        V Q[4];
        if (Bytes > 0) {
            Window<0>(0, Q);
            Store(First, Q);
        }
        if (Bytes > uint32_t(W)) {
            Window<1>(0, Q);
            Store(First + W, Q);
        }
        if (Bytes > uint32_t(2 * W)) {
            Window<2>(0, Q);
            Store(First + 2 * W, Q);
        }
    }

    // The window at every stride, each W bytes long; the next one begins at the last W % 3 bytes
    // of it, rewriting them with equal bytes. All begin at a pixel, so that a window is the one
    // before it moved on by StridePixels pixels. The last window that does not end with the span is
    // followed by the one that does: the span holds at least W bytes.
    void WriteStrides(uint8_t* First, uint32_t Count) const {
        V Q[4], move[4];
        At<0>(0, Q);
        if constexpr (Shades) {
            const V pixels = Ops::Broadcast(StridePixels);
#pragma GCC unroll 4
            for (int e = 0; e < 4; ++e) {
                const V m = Ops::Mul(pixels, S[e % 3]);
                move[e] = e % 2 ? Ops::template ShiftLeft<8>(m) : m;
            }
        }
        const uint32_t bytes = 3 * Count;
        for (uint32_t at = 0; at + W <= bytes; at += 3 * StridePixels) {
            Store(First + at, Q);
            if constexpr (Shades)
#pragma GCC unroll 4
                for (int e = 0; e < 4; ++e)
                    Q[e] = Ops::Add(Q[e], move[e]);
        }
        WriteLastWindow(First, Count);
    }

    // Whole blocks of W pixels from Pixel on; returns the first pixel after them.
    uint32_t WriteBlocks(uint8_t* First, uint32_t Count, uint32_t Pixel) const {
        V Q[3][4];
        Window<0>(Pixel, Q[0]);
        Window<1>(Pixel, Q[1]);
        Window<2>(Pixel, Q[2]);
        for (; Count - Pixel >= uint32_t(W); Pixel += W) {
            uint8_t* at = First + 3 * size_t(Pixel);
            Store(at, Q[0]);
            Store(at + W, Q[1]);
            Store(at + 2 * W, Q[2]);
            if constexpr (Shades)
                NextBlock(Q);
        }
        return Pixel;
    }

    // Every lane W pixels on.
    void NextBlock(V (&Q)[3][4]) const {
        constexpr int LogW = W == 16 ? 4 : W == 32 ? 5 : 6;
        const V inc[2][3] = {
            {Ops::template ShiftLeft<LogW>(S[0]), Ops::template ShiftLeft<LogW>(S[1]),
             Ops::template ShiftLeft<LogW>(S[2])},
            {Ops::template ShiftLeft<LogW + 8>(S[0]), Ops::template ShiftLeft<LogW + 8>(S[1]),
             Ops::template ShiftLeft<LogW + 8>(S[2])}};
#pragma GCC unroll 3
        for (int j = 0; j < 3; ++j)
#pragma GCC unroll 4
            for (int e = 0; e < 4; ++e)
                Q[j][e] = Ops::Add(Q[j][e], inc[e % 2][(j * W + e) % 3]);
    }

    // The fewer than W pixels from Pixel on. The last window that is not whole is replaced by
    // the one that ends with the span: the span holds at least W bytes.
    void WriteRest(uint8_t* First, uint32_t Count, uint32_t Pixel) const {
        const uint32_t bytes = 3 * (Count - Pixel);
        uint8_t* at = First + 3 * size_t(Pixel);
        V Q[4];
        if (bytes >= uint32_t(W)) {
            Window<0>(Pixel, Q);
            Store(at, Q);
        }
        if (bytes >= uint32_t(2 * W)) {
            Window<1>(Pixel, Q);
            Store(at + W, Q);
        }
        if (bytes % W != 0)
            WriteLastWindow(First, Count);
    }

    // The window that ends with the span, of its last W bytes.
    void WriteLastWindow(uint8_t* First, uint32_t Count) const {
        V Q[4];
        At<LastPhase>(Count - uint32_t(W + LastPhase) / 3, Q);
        Store(First + 3 * size_t(Count) - W, Q);
    }
};
