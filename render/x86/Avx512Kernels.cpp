// The pixel kernels with 64-byte vectors: AVX-512 with byte and word operations, where the CPU
// has them. Masked loads and stores finish every span and row without a scalar tail.
#include "render/x86/Avx512Intrinsics.h"
#include "render/x86/X86Kernels.h"

namespace {

// The first Bytes bytes (at most 64).
__mmask64 FirstBytes(uint32_t Bytes) {
    return Bytes >= 64 ? _cvtu64_mask64(~uint64_t(0)) : _cvtu64_mask64((uint64_t(1) << Bytes) - 1);
}

// For the helpers of the planes: melted into their callers, the planes stay in registers.
#define QUAXEL_INLINE inline __attribute__((always_inline))

// The accumulators of sixteen pixels in three vectors, one per channel: lane i holds pixel i's.
// They are linear in the pixel, so the next sixteen are one addition away, and any pixel's start
// costs one multiplication per channel: cheap to set up, which short spans need.
struct TChannelPlanes {
    __m512i Red, Green, Blue;
    __m512i NextRed, NextGreen, NextBlue;
};

QUAXEL_INLINE __m512i StartPlane(uint32_t Acc, uint32_t Step) {
    const __m512i pixel = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return _mm512_add_epi32(_mm512_set1_epi32(int(Acc)),
                            _mm512_mullo_epi32(pixel, _mm512_set1_epi32(int(Step))));
}

QUAXEL_INLINE TChannelPlanes StartPlanes(const uint32_t Acc[3], const uint32_t Step[3]) {
    return {StartPlane(Acc[0], Step[0]),          StartPlane(Acc[1], Step[1]),
            StartPlane(Acc[2], Step[2]),          _mm512_set1_epi32(int(Step[0] << 4)),
            _mm512_set1_epi32(int(Step[1] << 4)), _mm512_set1_epi32(int(Step[2] << 4))};
}

// The bytes of the sixteen pixels, twelve in every 16-byte lane from its start; then on to the
// next sixteen.
QUAXEL_INLINE __m512i Take(TChannelPlanes& P) {
    const __m512i blueGreen =
        _mm512_mask_blend_epi8(_cvtu64_mask64(0x2222222222222222), _mm512_srli_epi32(P.Blue, 16),
                               _mm512_srli_epi32(P.Green, 8));
    const __m512i bgr = _mm512_mask_blend_epi16(_cvtu32_mask32(0xAAAAAAAA), blueGreen, P.Red);
    P.Red = _mm512_add_epi32(P.Red, P.NextRed);
    P.Green = _mm512_add_epi32(P.Green, P.NextGreen);
    P.Blue = _mm512_add_epi32(P.Blue, P.NextBlue);
    const __m512i packed = _mm512_broadcast_i32x4(
        _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1));
    return _mm512_shuffle_epi8(bgr, packed);
}

// The three valid 32-bit words of every lane of two takes, in order: the first 16, the middle 16
// (from words 5 of the first take on) or the last 16 (from word 10 on).
QUAXEL_INLINE __m512i Joined(__m512i First, __m512i Second, int From) {
    const __m512i start = _mm512_setr_epi32(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 20);
    const __m512i middle =
        _mm512_setr_epi32(5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 20, 21, 22, 24, 25);
    const __m512i end =
        _mm512_setr_epi32(10, 12, 13, 14, 16, 17, 18, 20, 21, 22, 24, 25, 26, 28, 29, 30);
    return _mm512_permutex2var_epi32(First, From == 0 ? start : From == 5 ? middle : end, Second);
}

// Stores the first Bytes bytes of V; a whole vector without a mask, which is faster on some CPUs.
// With ArithmeticOnly, V is only kept.
template <TSpanWork Work> QUAXEL_INLINE void StoreFirst(uint8_t* At, uint32_t Bytes, __m512i V) {
    if constexpr (Work == TSpanWork::ArithmeticOnly)
        KeepUnstored(V);
    else if (Bytes >= 64)
        _mm512_storeu_si512(At, V);
    else
        _mm512_mask_storeu_epi8(At, FirstBytes(Bytes), V);
}

// Spans from this length on are written with aligned stores after a head.
constexpr int32_t AlignFrom = 128;

// Up to 64 pixels (Bytes of them), with as few takes as they need; with StoreOnly, the same
// stores of the planes' first vector.
template <TSpanWork Work>
QUAXEL_INLINE void WritePart(TChannelPlanes& P, uint8_t* At, uint32_t Bytes) {
    constexpr bool shades = Work != TSpanWork::StoreOnly;
    const __m512i t0 = shades ? Take(P) : P.Red;
    const __m512i t1 = shades && Bytes > 48 ? Take(P) : t0;
    StoreFirst<Work>(At, Bytes, shades ? Joined(t0, t1, 0) : t0);
    if (Bytes <= 64)
        return;
    const __m512i t2 = shades && Bytes > 96 ? Take(P) : t1;
    StoreFirst<Work>(At + 64, Bytes - 64, shades ? Joined(t1, t2, 5) : t0);
    if (Bytes <= 128)
        return;
    const __m512i t3 = shades && Bytes > 144 ? Take(P) : t2;
    StoreFirst<Work>(At + 128, Bytes - 128, shades ? Joined(t2, t3, 10) : t0);
}

template <TSpanWork Work>
void WriteSpan(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]) {
    if (Count <= 0)
        return;
    uint32_t pixel = 0;
    if (Count >= AlignFrom) {
        // Up to the first pixel whose bytes begin on a 64-byte boundary: all later stores are
        // aligned.
        pixel = uint32_t((0 - uintptr_t(First)) * 43) & 63;
        if (pixel > 0) {
            TChannelPlanes head = StartPlanes(Acc, Step);
            WritePart<Work>(head, First, 3 * pixel);
        }
    }
    const uint32_t start[3] = {Acc[0] + pixel * Step[0], Acc[1] + pixel * Step[1],
                               Acc[2] + pixel * Step[2]};
    TChannelPlanes planes = StartPlanes(start, Step);
    for (; uint32_t(Count) - pixel >= 64; pixel += 64)
        WritePart<Work>(planes, First + 3 * size_t(pixel), 192);
    if (uint32_t(Count) > pixel)
        WritePart<Work>(planes, First + 3 * size_t(pixel), 3 * (uint32_t(Count) - pixel));
}

} // namespace

void WriteSpanAvx512(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]) {
    WriteSpan<TSpanWork::Shade>(First, Count, Acc, Step);
}

void StoreSpanAvx512(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]) {
    WriteSpan<TSpanWork::StoreOnly>(First, Count, Acc, Step);
}

void ArithmeticSpanAvx512(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                          const uint32_t Step[3]) {
    WriteSpan<TSpanWork::ArithmeticOnly>(First, Count, Acc, Step);
}

void ConvertRowAvx512(const uint8_t* Source, uint32_t* Target, int32_t Count) {
    // Four pixels (12 bytes) into every 16-byte lane, then each pixel into its 32 bits.
    const __m512i toLanes = _mm512_setr_epi32(0, 1, 2, 2, 3, 4, 5, 5, 6, 7, 8, 8, 9, 10, 11, 11);
    const __m512i spread =
        _mm512_broadcast_i32x4(_mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1));
    const __m512i opaque = _mm512_set1_epi32(int(0xFF000000));
    const auto convert = [&](__m512i in) {
        return _mm512_or_si512(_mm512_shuffle_epi8(_mm512_permutexvar_epi32(toLanes, in), spread),
                               opaque);
    };
    // Whole loads while the row goes on for at least 64 bytes, masked ones at its end.
    int32_t x = 0;
    for (; x + 22 <= Count; x += 16, Source += 48)
        _mm512_storeu_si512(Target + x, convert(_mm512_loadu_si512(Source)));
    for (; x < Count; x += 16, Source += 48) {
        const uint32_t pixels = uint32_t(Count - x) < 16 ? uint32_t(Count - x) : 16;
        _mm512_mask_storeu_epi32(Target + x, _cvtu32_mask16((1u << pixels) - 1),
                                 convert(_mm512_maskz_loadu_epi8(FirstBytes(3 * pixels), Source)));
    }
}
