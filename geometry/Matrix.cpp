/*
 * Plain double arithmetic on vectors and 3x3 matrices, with results returned by value except in
 * the inverse and the swap. Nothing is normalised or checked against a tolerance: the two
 * divisions, in the plane depth and the inverse, are guarded by a test for exactly zero, so a tiny
 * divisor still gives huge results.
 */
#include "geometry/Matrix.h"

#include <utility>

TVect MakeVect(double x, double y, double z) {
    return TVect{x, y, z};
}

TVect CrossProd(const TVect& a, const TVect& b) {
    return TVect{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

TVect VectDiff(const TVect& a, const TVect& b) {
    return TVect{a.x - b.x, a.y - b.y, a.z - b.z};
}

TVect VectScale(const TVect& a, double s) {
    return TVect{a.x * s, a.y * s, a.z * s};
}

TMatrix MakeMatrix(const TVect& r0, const TVect& r1, const TVect& r2) {
    return TMatrix{{r0, r1, r2}};
}

double PlaneZ(const TMatrix& M, double x, double y, double w) {
    return PlaneZ(M[2], x, y, w);
}

double PlaneZ(const TVect& Row, double x, double y, double w) {
    if (Row.z == 0)
        return 0;
    // With Row (1, 2, 4), w = 20 and the point (2, 3), this gives (20 - 2 - 6) / 4 = 3.
    return (w - Row.x * x - Row.y * y) / Row.z;
}

TVect MatVect(const TMatrix& M, const TVect& v) {
    TVect r;
    for (int i = 0; i < 3; ++i)
        r[i] = M[i][0] * v.x + M[i][1] * v.y + M[i][2] * v.z;
    return r;
}

TMatrix MatMul(const TMatrix& A, const TMatrix& B) {
    TMatrix C;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            C[i][j] = A[i][0] * B[0][j] + A[i][1] * B[1][j] + A[i][2] * B[2][j];
    return C;
}

void MatInverse(const TMatrix& M, TMatrix& out) {
    const double det = (M[1][1] * M[2][2] - M[1][2] * M[2][1]) * M[0][0] +
                       (M[1][2] * M[2][0] - M[1][0] * M[2][2]) * M[0][1] +
                       (M[1][0] * M[2][1] - M[1][1] * M[2][0]) * M[0][2];
    if (det == 0)
        return;
    const double g = 1 / det;
    // Collected in a local, because out may be the same object as M, whose elements are read until
    // the last step.
    TMatrix r;
    for (int i = 0; i < 3; ++i) {
        // For i = 0, j = 1 the indices are 1, 2 and 2, 0, giving M[1][2] * M[2][0] - M[1][0] *
        // M[2][2], the factor of M[0][1] in det.
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The cyclic indices give the signed cofactor; writing it to [j][i] transposes.
            r[j][i] = (M[i1][j1] * M[i2][j2] - M[i1][j2] * M[i2][j1]) * g;
        }
    }
    out = r;
}

TMatrix MatScale(const TMatrix& M, double s) {
    return TMatrix{{VectScale(M[0], s), VectScale(M[1], s), VectScale(M[2], s)}};
}

void SwapVect(TVect& a, TVect& b) {
    std::swap(a, b);
}

// t is not clamped: 0 gives a, and values outside 0 to 1 extrapolate along the line.
TVect Lerp(const TVect& a, const TVect& b, double t) {
    return TVect{(b.x - a.x) * t + a.x, (b.y - a.y) * t + a.y, (b.z - a.z) * t + a.z};
}
