// The shaded fill's set-up per row with AVX2: four rows at a time, where the CPU has it.
#include "render/x86/RowLanes.h"
#include "render/x86/X86Kernels.h"

#include <immintrin.h>

namespace {

struct Avx2Rows {
    using D = __m256d;
    using I = __m128i;
    using Mask = __m256d;
    static constexpr int Lanes = 4;

    static D Set(double V) { return _mm256_set1_pd(V); }
    static D Zero() { return _mm256_setzero_pd(); }
    static D Iota() { return _mm256_setr_pd(0, 1, 2, 3); }
    static D Load(const double* P) { return _mm256_load_pd(P); }
    static void Store(double* P, D V) { _mm256_store_pd(P, V); }
    static D Add(D A, D B) { return _mm256_add_pd(A, B); }
    static D Sub(D A, D B) { return _mm256_sub_pd(A, B); }
    static D Mul(D A, D B) { return _mm256_mul_pd(A, B); }
    static D Div(D A, D B) { return _mm256_div_pd(A, B); }
    // In the current rounding mode, as std::nearbyint.
    static D Round(D V) { return _mm256_round_pd(V, _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC); }
    // A < B ? A : B and A > B ? A : B: B where either is NaN.
    static D Min(D A, D B) { return _mm256_min_pd(A, B); }
    static D Max(D A, D B) { return _mm256_max_pd(A, B); }

    static Mask Less(D A, D B) { return _mm256_cmp_pd(A, B, _CMP_LT_OQ); }
    static Mask LessEqual(D A, D B) { return _mm256_cmp_pd(A, B, _CMP_LE_OQ); }
    static Mask And(Mask A, Mask B) { return _mm256_and_pd(A, B); }
    // Whether Holds is true in every lane of Where.
    static bool AllOf(Mask Where, Mask Holds) {
        return _mm256_movemask_pd(_mm256_andnot_pd(Holds, Where)) == 0;
    }
    // V where M holds, 0 elsewhere.
    static D Keep(Mask M, D V) { return _mm256_and_pd(M, V); }

    // Whole numbers in the int32 range.
    static I ToInt32(D V) { return _mm256_cvttpd_epi32(V); }
    // Rounded in the current rounding mode; INT32_MIN out of range.
    static I ToNearestInt32(D V) { return _mm256_cvtpd_epi32(V); }
    static I IntMax() { return _mm_set1_epi32(INT32_MAX); }
    static I MinInt(I A, I B) { return _mm_min_epi32(A, B); }
    // The lanes above INT32_MIN, as a mask of the rows.
    static Mask AboveIntMin(I V) {
        const __m128i low = _mm_cmpeq_epi32(V, _mm_set1_epi32(INT32_MIN));
        return _mm256_castsi256_pd(_mm256_cvtepi32_epi64(_mm_xor_si128(low, _mm_set1_epi32(-1))));
    }
    // Whole numbers from 0 to 2^32 - 1, as the bits of a uint32.
    static I ToLow32(D V) {
        const D high = _mm256_cmp_pd(V, Set(2147483648.0), _CMP_GE_OQ);
        return ToInt32(Sub(V, Keep(high, Set(4294967296.0))));
    }
    static I AddInt(I A, I B) { return _mm_add_epi32(A, B); }
    static I MulInt(I A, I B) { return _mm_mullo_epi32(A, B); }

    // Eight fields of four rows into four spans: two 4 x 4 transpositions side by side, the first
    // four fields in the lower halves, the last four in the upper.
    static void StoreSpans(const I (&F)[8], TRowSpan* Out) {
        const __m256i x0 = _mm256_set_m128i(F[4], F[0]), x1 = _mm256_set_m128i(F[5], F[1]);
        const __m256i x2 = _mm256_set_m128i(F[6], F[2]), x3 = _mm256_set_m128i(F[7], F[3]);
        const __m256i rows01 = _mm256_unpacklo_epi32(x0, x1),
                      rows23 = _mm256_unpackhi_epi32(x0, x1);
        const __m256i rows01b = _mm256_unpacklo_epi32(x2, x3),
                      rows23b = _mm256_unpackhi_epi32(x2, x3);
        __m256i* out = reinterpret_cast<__m256i*>(Out);
        _mm256_storeu_si256(out, _mm256_unpacklo_epi64(rows01, rows01b));
        _mm256_storeu_si256(out + 1, _mm256_unpackhi_epi64(rows01, rows01b));
        _mm256_storeu_si256(out + 2, _mm256_unpacklo_epi64(rows23, rows23b));
        _mm256_storeu_si256(out + 3, _mm256_unpackhi_epi64(rows23, rows23b));
    }
};

} // namespace

void SetUpRowsAvx2(const TTrapezoidRows& T, double FirstRow, int32_t Rows, double& W,
                   TRowSpan* Out) {
    TRowLanes<Avx2Rows>::SetUp(T, FirstRow, Rows, W, Out);
}
