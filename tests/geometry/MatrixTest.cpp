/*
 * Checks the vector and matrix functions, mostly on small whole numbers whose results are exact
 * and can be compared for equality. ExpectNear with a tolerance takes over where rounding comes
 * in, as with sines or the inverse of Arbitrary.
 */
#include "geometry/Matrix.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

void ExpectNear(const TMatrix& a, const TMatrix& b, double eps) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(a[i][j], b[i][j], eps) << "entry " << i << "," << j;
}

const TMatrix Identity = MakeMatrix({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
// The determinant is -3. With 9 as the last entry it would be 0 and the matrix would have no
// inverse.
const TMatrix Arbitrary = MakeMatrix({1, 2, 3}, {4, 5, 6}, {7, 8, 10});

} // namespace

TEST(Matrix, VectorOperations) {
    const TVect v = MakeVect(1, 2, 3);
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 2);
    EXPECT_EQ(v.z, 3);
    EXPECT_EQ(CrossProd({1, 0, 0}, {0, 1, 0}), (TVect{0, 0, 1}));
    EXPECT_EQ(CrossProd({0, 1, 0}, {1, 0, 0}), (TVect{0, 0, -1}));
    EXPECT_EQ(VectDiff({5, 7, 9}, {1, 2, 3}), (TVect{4, 5, 6}));
    EXPECT_EQ(VectScale({1, -2, 3}, 2), (TVect{2, -4, 6}));
    // Each row is multiplied with the vector: 1 - 3 = -2, 4 - 6 = -2, 7 - 10 = -3.
    EXPECT_EQ(MatVect(Arbitrary, {1, 0, -1}), (TVect{-2, -2, -3}));
}

TEST(Matrix, MatMulWithPermutationPermutesRowsOrColumns) {
    // A cyclic permutation differs from its transpose, so swapped operands or a swapped index
    // would show.
    const TMatrix P = MakeMatrix({0, 1, 0}, {0, 0, 1}, {1, 0, 0});
    const TMatrix rows = MatMul(P, Arbitrary);
    EXPECT_EQ(rows, MakeMatrix(Arbitrary[1], Arbitrary[2], Arbitrary[0]));
    const TMatrix cols = MatMul(Arbitrary, P);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cols[i], (TVect{Arbitrary[i][2], Arbitrary[i][0], Arbitrary[i][1]}));
}

TEST(Matrix, InverseOfScaledIdentityAndOrthonormal) {
    TMatrix out;
    MatInverse(MatScale(Identity, 2), out);
    EXPECT_EQ(out, MatScale(Identity, 0.5));

    const double c = std::cos(0.7), s = std::sin(0.7);
    // The inverse of a rotation is its transpose, which gives the expected matrix below.
    const TMatrix rot = MakeMatrix({c, -s, 0}, {s, c, 0}, {0, 0, 1});
    MatInverse(rot, out);
    ExpectNear(out, MakeMatrix({c, s, 0}, {-s, c, 0}, {0, 0, 1}), 1e-15);

    MatInverse(Arbitrary, out);
    ExpectNear(MatMul(Arbitrary, out), Identity, 1e-12);
}

TEST(Matrix, SingularInverseLeavesOutputUntouched) {
    const TMatrix prefilled = MakeMatrix({9, 8, 7}, {6, 5, 4}, {3, 2, 1});
    TMatrix out = prefilled;
    // The zero row makes the determinant exactly 0.
    MatInverse(MakeMatrix({1, 2, 3}, {0, 0, 0}, {4, 5, 6}), out);
    EXPECT_EQ(out, prefilled);
}

TEST(Matrix, PlaneZ) {
    EXPECT_EQ(PlaneZ(MakeMatrix({}, {}, {0, 0, 2}), 5, 7, 10), 5);
    // With a z coefficient of 0 there is no z to solve for, and the result is 0.
    EXPECT_EQ(PlaneZ(MakeMatrix({}, {}, {1, 1, 0}), 5, 7, 10), 0);
    // Solves 1x + 2y + 4z = 11 at x = 1, y = 1: (11 - 1 - 2) / 4 = 2.
    EXPECT_EQ(PlaneZ(MakeMatrix({}, {}, {1, 2, 4}), 1, 1, 11), 2);
    EXPECT_EQ(PlaneZ(MakeVect(1, 2, 4), 1, 1, 11), 2) << "the row alone";
}

TEST(Matrix, LerpAndSwap) {
    const TVect a{1, 2, 3}, b{5, -6, 7};
    EXPECT_EQ(Lerp(a, b, 0), a);
    EXPECT_EQ(Lerp(a, b, 1), b);
    EXPECT_EQ(Lerp(a, b, 0.5), (TVect{3, -2, 5}));

    TVect p = a, q = b;
    SwapVect(p, q);
    EXPECT_EQ(p, b);
    EXPECT_EQ(q, a);
    // Both arguments are the same object here, which must keep its value.
    SwapVect(p, p);
    EXPECT_EQ(p, b);
}
