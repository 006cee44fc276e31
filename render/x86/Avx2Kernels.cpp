// The pixel kernels with 32-bit vectors of 32 bytes: AVX2, where the CPU has it.
#include "render/x86/ShadedSpan.h"
#include "render/x86/X86Kernels.h"

#include <immintrin.h>

namespace {

struct Avx2 {
    using V = __m256i;
    static constexpr int Bytes = 32;

    // A masked load, which reads nothing past the three.
    static __m128i FirstThree(const uint32_t* v) {
        return _mm_maskload_epi32(reinterpret_cast<const int*>(v), _mm_setr_epi32(-1, -1, -1, 0));
    }
    template <int M> static V Spread(__m128i abc, const uint32_t* channels) {
        return _mm256_permutevar8x32_epi32(_mm256_zextsi128_si256(abc), Load(channels));
    }
    static V Load(const uint32_t* p) { return _mm256_load_si256(reinterpret_cast<const V*>(p)); }
    static V Broadcast(uint32_t v) { return _mm256_set1_epi32(int(v)); }
    static V Add(V a, V b) { return _mm256_add_epi32(a, b); }
    static V Mul(V a, V b) { return _mm256_mullo_epi32(a, b); }
    template <int N> static V ShiftLeft(V a) { return _mm256_slli_epi32(a, N); }
    // Byte 2 of q0 and q2 and byte 3 of q1 and q3 (which hold their accumulators times 256), in
    // this order, make the four bytes of every lane.
    static V BytesOfLanes(V q0, V q1, V q2, V q3) {
        const V high = _mm256_set1_epi32(int(0xFF000000));
        const V low = _mm256_srli_epi32(_mm256_blendv_epi8(q0, q1, high), 16);
        return _mm256_blend_epi16(low, _mm256_blendv_epi8(q2, q3, high), 0xAA);
    }
    static void Store(uint8_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
};

} // namespace

void WriteSpanAvx2(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]) {
    TShadedSpan<Avx2>::Write(First, Count, Acc, Step);
}

void StoreSpanAvx2(uint8_t* First, int32_t Count, const uint32_t Acc[3], const uint32_t Step[3]) {
    TShadedSpan<Avx2, TSpanWork::StoreOnly>::Write(First, Count, Acc, Step);
}

void ArithmeticSpanAvx2(uint8_t* First, int32_t Count, const uint32_t Acc[3],
                        const uint32_t Step[3]) {
    TShadedSpan<Avx2, TSpanWork::ArithmeticOnly>::Write(First, Count, Acc, Step);
}

void ConvertRowAvx2(const uint8_t* Source, uint32_t* Target, int32_t Count) {
    // Eight pixels are 24 bytes: the upper half loads from byte 8, so nothing past them is read.
    const __m256i spread =
        _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, //
                         4, 5, 6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15, -1);
    // The -1 entries of spread leave the top byte zero, so the OR makes it 0xFF.
    const __m256i opaque = _mm256_set1_epi32(int(0xFF000000));
    int32_t x = 0;
    for (; x + 8 <= Count; x += 8, Source += 24) {
        // The shuffle cannot cross 16-byte halves. Pixel 4 begins at byte 12, which is byte 4 of
        // the upper load, hence the indices there start at 4.
        const __m256i in = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(Source + 8),
                                               reinterpret_cast<const __m128i*>(Source));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Target + x),
                            _mm256_or_si256(_mm256_shuffle_epi8(in, spread), opaque));
    }
    // With Count = 20 the loop converts 16 pixels and this call the last 4; with none left it
    // writes nothing.
    ConvertRowPortable(Source, Target + x, Count - x);
}
