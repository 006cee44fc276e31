// The pixel kernels with 16-byte vectors: SSE4.1, the floor of every x86-64 build.
#include "render/x86/ShadedSpan.h"
#include "render/x86/X86Kernels.h"

#include <immintrin.h>

namespace {

// Gives the shared span template its 16-byte integer operations, and turns rows of three-byte
// pixels into 32-bit ones. The three span functions differ only in the work they select at compile
// time.
struct Sse41 {
    using V = __m128i;
    static constexpr int Bytes = 16;

    static V FirstThree(const uint32_t* v) {
        return _mm_setr_epi32(int(v[0]), int(v[1]), int(v[2]), 0);
    }
    template <int M> static V Spread(V abc, const uint32_t*) {
        // The shuffle takes its order as an immediate, so the pattern is rebuilt here as a
        // constant and the table argument goes unread. For M = 0 the channels 2, 1, 0, 2 give 2 +
        // 4 + 0 + 128 = 134.
        constexpr auto lanes = MakeSpanLanes<4>();
        constexpr int order = int(lanes.Channel[M][0] | lanes.Channel[M][1] << 2 |
                                  lanes.Channel[M][2] << 4 | lanes.Channel[M][3] << 6);
        return _mm_shuffle_epi32(abc, order);
    }
    // Needs 16-byte alignment, which each four-lane row of the span's aligned table has.
    static V Load(const uint32_t* p) { return _mm_load_si128(reinterpret_cast<const V*>(p)); }
    static V Broadcast(uint32_t v) { return _mm_set1_epi32(int(v)); }
    static V Add(V a, V b) { return _mm_add_epi32(a, b); }
    static V Mul(V a, V b) { return _mm_mullo_epi32(a, b); }
    template <int N> static V ShiftLeft(V a) { return _mm_slli_epi32(a, N); }
    // Byte 2 of q0 and q2 and byte 3 of q1 and q3 (which hold their accumulators times 256), in
    // this order, make the four bytes of every lane.
    static V BytesOfLanes(V q0, V q1, V q2, V q3) {
        const V high = _mm_set1_epi32(int(0xFF000000));
        // The shift brings byte 2 of q0 and byte 3 of q1 down to bytes 0 and 1.
        const V low = _mm_srli_epi32(_mm_blendv_epi8(q0, q1, high), 16);
        // 0xAA takes the odd 16-bit words from the second blend, whose bytes 2 and 3 are already
        // in place.
        return _mm_blend_epi16(low, _mm_blendv_epi8(q2, q3, high), 0xAA);
    }
    static void Store(uint8_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
};

} // namespace

// Up to 5 pixels (15 bytes) go to the portable loop, 6 to 63 are written in strides, and longer
// spans in blocks.
void WriteSpanSse41(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]) {
    TShadedSpan<Sse41>::Write(First, Count, Acc, Step);
}

void StoreSpanSse41(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]) {
    TShadedSpan<Sse41, TSpanWork::StoreOnly>::Write(First, Count, Acc, Step);
}

// Nothing is written at First, but from 128 pixels on its address still sets the length of the
// head.
void ArithmeticSpanSse41(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                         const uint32_t Step[3]) {
    TShadedSpan<Sse41, TSpanWork::ArithmeticOnly>::Write(First, Count, Acc, Step);
}

void ConvertRowSse41(const uint8_t* Source, uint32_t* Target, int32_t Count) {
    // Sixteen pixels are 48 bytes, three whole loads: nothing is read past the row.
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000));
    int32_t x = 0;
    for (; x + 16 <= Count; x += 16, Source += 48) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Source));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Source + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Source + 32));
        __m128i* out = reinterpret_cast<__m128i*>(Target + x);
        _mm_storeu_si128(out, _mm_or_si128(_mm_shuffle_epi8(a, spread), opaque));
        // Bytes 12 to 23, pixels 4 to 7, straddle the first two loads.
        _mm_storeu_si128(out + 1,
                         _mm_or_si128(_mm_shuffle_epi8(_mm_alignr_epi8(b, a, 12), spread), opaque));
        _mm_storeu_si128(out + 2,
                         _mm_or_si128(_mm_shuffle_epi8(_mm_alignr_epi8(c, b, 8), spread), opaque));
        _mm_storeu_si128(out + 3,
                         _mm_or_si128(_mm_shuffle_epi8(_mm_srli_si128(c, 4), spread), opaque));
    }
    // Source has already advanced, Target has not: of 40 pixels, the last 8 are left.
    ConvertRowPortable(Source, Target + x, Count - x);
}
