// Three-component vectors, 3x3 matrices and a growable vector array: the small kernel that all
// geometry of the cube rests on. Pure value types; no operation allocates except TAVect growth.
#pragma once

#include <vector>

struct TVect {
    double x = 0, y = 0, z = 0;

    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    bool operator==(const TVect&) const = default;
};

// Rows of three vectors; acts on column vectors: (M*v)[i] = row i . v.
struct TMatrix {
    TVect Row[3];

    TVect& operator[](int i) { return Row[i]; }
    const TVect& operator[](int i) const { return Row[i]; }
    bool operator==(const TMatrix&) const = default;
};

// The corner list of a cut polygon.
using TAVect = std::vector<TVect>;

TVect MakeVect(double x, double y, double z);
TVect CrossProd(const TVect& a, const TVect& b);
TVect VectDiff(const TVect& a, const TVect& b);
TVect VectScale(const TVect& a, double s);
TMatrix MakeMatrix(const TVect& r0, const TVect& r1, const TVect& r2);

// The depth z at which row 2 of M . (x, y, z) equals w; exactly 0 for a plane parallel to the
// depth axis (M[2][2] == 0).
double PlaneZ(const TMatrix& M, double x, double y, double w);
// The same for the plane's row alone.
double PlaneZ(const TVect& Row, double x, double y, double w);

TVect MatVect(const TMatrix& M, const TVect& v);
TMatrix MatMul(const TMatrix& A, const TMatrix& B);

// Inverse by cofactors. A singular matrix (determinant exactly 0) leaves `out` untouched.
void MatInverse(const TMatrix& M, TMatrix& out);

TMatrix MatScale(const TMatrix& M, double s);
void SwapVect(TVect& a, TVect& b);

// a + (b - a) * t, each component formed as (b[i] - a[i]) * t + a[i].
TVect Lerp(const TVect& a, const TVect& b, double t);
