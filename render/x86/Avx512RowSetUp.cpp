// The shaded fill's set-up per row with AVX-512: eight rows at a time, where the CPU has it.
#include "render/x86/Avx512Intrinsics.h"
#include "render/x86/RowLanes.h"
#include "render/x86/X86Kernels.h"

namespace {

struct Avx512Rows {
    using D = __m512d;
    using I = __m256i;
    using Mask = __mmask8;
    static constexpr int Lanes = 8;

    static D Set(double V) { return _mm512_set1_pd(V); }
    static D Zero() { return _mm512_setzero_pd(); }
    static D Iota() { return _mm512_setr_pd(0, 1, 2, 3, 4, 5, 6, 7); }
    static D Load(const double* P) { return _mm512_load_pd(P); }
    static void Store(double* P, D V) { _mm512_store_pd(P, V); }
    static D Add(D A, D B) { return _mm512_add_pd(A, B); }
    static D Sub(D A, D B) { return _mm512_sub_pd(A, B); }
    static D Mul(D A, D B) { return _mm512_mul_pd(A, B); }
    static D Div(D A, D B) { return _mm512_div_pd(A, B); }
    // In the current rounding mode, as std::nearbyint.
    static D Round(D V) {
        return _mm512_roundscale_pd(V, _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC);
    }
    // A < B ? A : B and A > B ? A : B: B where either is NaN.
    static D Min(D A, D B) { return _mm512_min_pd(A, B); }
    static D Max(D A, D B) { return _mm512_max_pd(A, B); }

    static Mask Less(D A, D B) { return _mm512_cmp_pd_mask(A, B, _CMP_LT_OQ); }
    static Mask LessEqual(D A, D B) { return _mm512_cmp_pd_mask(A, B, _CMP_LE_OQ); }
    static Mask And(Mask A, Mask B) { return Mask(A & B); }
    // Whether Holds is true in every lane of Where.
    static bool AllOf(Mask Where, Mask Holds) { return (Where & ~Holds) == 0; }
    // V where M holds, 0 elsewhere.
    static D Keep(Mask M, D V) { return _mm512_maskz_mov_pd(M, V); }

    // Whole numbers in the int32 range.
    static I ToInt32(D V) { return _mm512_cvttpd_epi32(V); }
    // Rounded in the current rounding mode; INT32_MIN out of range.
    static I ToNearestInt32(D V) { return _mm512_cvtpd_epi32(V); }
    static I IntMax() { return _mm256_set1_epi32(INT32_MAX); }
    static I MinInt(I A, I B) { return _mm256_min_epi32(A, B); }
    // The lanes above INT32_MIN, as a mask of the rows.
    static Mask AboveIntMin(I V) {
        return _mm256_cmpgt_epi32_mask(V, _mm256_set1_epi32(INT32_MIN));
    }
    // Whole numbers from 0 to 2^32 - 1, as the bits of a uint32.
    static I ToLow32(D V) { return _mm512_cvttpd_epu32(V); }
    static I AddInt(I A, I B) { return _mm256_add_epi32(A, B); }
    static I MulInt(I A, I B) { return _mm256_mullo_epi32(A, B); }

    // Eight fields of eight rows into eight spans. With field f and f + 4 in the lower and upper
    // halves of a vector, the 4 x 4 transpositions in 128-bit lanes leave in every vector two
    // rows four apart; one shuffle of two such vectors gives two adjacent spans.
    static void StoreSpans(const I (&F)[8], TRowSpan* Out) {
        __m512i x[4];
#pragma GCC unroll 4
        for (int f = 0; f < 4; ++f)
            x[f] = _mm512_inserti64x4(_mm512_castsi256_si512(F[f]), F[f + 4], 1);
        const __m512i lo01 = _mm512_unpacklo_epi32(x[0], x[1]),
                      hi01 = _mm512_unpackhi_epi32(x[0], x[1]);
        const __m512i lo23 = _mm512_unpacklo_epi32(x[2], x[3]),
                      hi23 = _mm512_unpackhi_epi32(x[2], x[3]);
        const __m512i r04 = _mm512_unpacklo_epi64(lo01, lo23),
                      r15 = _mm512_unpackhi_epi64(lo01, lo23);
        const __m512i r26 = _mm512_unpacklo_epi64(hi01, hi23),
                      r37 = _mm512_unpackhi_epi64(hi01, hi23);
        __m512i* out = reinterpret_cast<__m512i*>(Out);
        _mm512_storeu_si512(out, _mm512_shuffle_i64x2(r04, r15, _MM_SHUFFLE(2, 0, 2, 0)));
        _mm512_storeu_si512(out + 1, _mm512_shuffle_i64x2(r26, r37, _MM_SHUFFLE(2, 0, 2, 0)));
        _mm512_storeu_si512(out + 2, _mm512_shuffle_i64x2(r04, r15, _MM_SHUFFLE(3, 1, 3, 1)));
        _mm512_storeu_si512(out + 3, _mm512_shuffle_i64x2(r26, r37, _MM_SHUFFLE(3, 1, 3, 1)));
    }
};

} // namespace

void SetUpRowsAvx512(const TTrapezoidRows& T, double FirstRow, int32_t Rows, double& W,
                     TRowSpan* Out) {
    TRowLanes<Avx512Rows>::SetUp(T, FirstRow, Rows, W, Out);
}
