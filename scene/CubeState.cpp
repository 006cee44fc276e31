#include "scene/CubeState.h"

#include "geometry/Numbers.h"
#include "platform/LargeImage.h"
#include "scene/CubeTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The matrix back to the cube for a view whose own coordinates are T times the main view's.
TMatrix ViewBackThrough(const TMatrix& ViewMatrix, const TMatrix& T) {
    TMatrix inverse{};
    MatInverse(T, inverse);
    return MatMul(ViewMatrix, inverse);
}

} // namespace

void TCubeState::InitBaseMatrix() {
    // The doubles nearest to 1/sqrt(2) and 1/sqrt(3); computing them rounds twice and lands one
    // bit off each. Their product is the double nearest to 1/sqrt(6).
    const double a = 0.7071067811865476;
    const double b = 0.5773502691896257;
    const double c = a * b;
    BaseMatrix = MakeMatrix(MakeVect(0, -2 * c, b), MakeVect(-a, c, b), MakeVect(a, c, b));
}

void TCubeState::CalcViewGeometry(int32_t ClientWidth, int32_t ClientHeight) {
    BoxCentre = TPoint{ClientWidth / 2, ClientHeight / 2};
    BmpCentre = BoxCentre;
    const int64_t w = std::max(BmpCentre.X, 0), h = std::max(BmpCentre.Y, 0);
    BmpWidth = int32_t(2 * w);
    BmpHeight = int32_t(2 * h);
    if (Bmp.width() != BmpWidth || Bmp.height() != BmpHeight)
        Bmp = LargeImage(QSize(BmpWidth, BmpHeight), QImage::Format_BGR888);
    BmpStride = BmpHeight >= 2 ? int32_t(Bmp.constScanLine(1) - Bmp.constScanLine(0)) : 0;
    MaxRadius = int32_t(std::min(w, h));
    const int64_t radicand = 3 * w * w + 3 * h * h + 2 * w * h;
    EqualRadius = RoundToInt((std::sqrt(double(radicand)) - double(w) - double(h)) / 2);
    // A layout keeps the zoom as long as it leaves something to draw. The first one (zoom 0),
    // and one whose kept zoom came from a box of other proportions and leaves this box nothing,
    // put the main radius halfway between EqualRadius and MaxRadius. A box too small for that
    // leaves the zoom it had to the next layout.
    const double kept = Zoom;
    SetZoom(Zoom);
    if (!GeometryUsable && EqualRadius >= 1)
        SetZoom(((EqualRadius + MaxRadius) / 2.0) / EqualRadius);
    if (!GeometryUsable)
        Zoom = kept;
    LaidOut = true;
}

void TCubeState::SetZoom(double NewZoom) {
    Zoom = NewZoom;
    GeometryUsable = false;
    const double w = BmpCentre.X, h = BmpCentre.Y;
    const double R = EqualRadius * Zoom;
    // Below these bounds the formulas divide by zero (SmallScale, PosToStep) or the picture has
    // no second row; the upper bound keeps every derived pixel value inside 32 bits.
    if (EqualRadius < 1 || BmpWidth < 2 || BmpHeight < 2 || !(R >= 1.5 && R < 1e8))
        return;
    const int32_t mainRadius = RoundToInt(R);
    const int32_t r = RoundToInt((w + h + R) - std::sqrt(2 * (w + R) * (h + R)));
    const int32_t smallRadius = std::min(r, std::min(BmpCentre.X, BmpCentre.Y) / 2);
    if (mainRadius < 2 || smallRadius < 1)
        return;

    MainRadius = mainRadius;
    SmallRadius = smallRadius;
    SmallScale = double(SmallRadius) / MainRadius;
    CentreUL = TPoint{SmallRadius, SmallRadius};
    CentreLL = TPoint{SmallRadius, BmpHeight - SmallRadius};
    CentreUR = TPoint{BmpWidth - SmallRadius, SmallRadius};
    CentreLR = TPoint{BmpWidth - SmallRadius, BmpHeight - SmallRadius};
    RectUL = CircleRect(CentreUL, SmallRadius);
    RectLL = CircleRect(CentreLL, SmallRadius);
    RectUR = CircleRect(CentreUR, SmallRadius);
    RectLR = CircleRect(CentreLR, SmallRadius);
    MainScale = MainRadius / 226.0;
    SphereRadius = std::sqrt(3.0) * 128 * MainScale;
    const double T1 = std::trunc(std::sqrt(3.0) * 127 * MainScale);
    const double T2 = std::trunc(std::sqrt(3.0) * -128 * MainScale);
    PosPerStep = (T1 - T2) / 360;
    PosAtZero = (T1 + T2) / 2;
    GeometryUsable = true;
    CutZ = StepToPos(SectionStep[2]);
    CalcTransform();
}

double TCubeState::StepToPos(double Step) const {
    return Step * PosPerStep + PosAtZero;
}

double TCubeState::PosToStep(double Pos) const {
    return double(RoundToInt((Pos - PosAtZero) / PosPerStep));
}

void TCubeState::CalcTransform() {
    if (MainScale == 0)
        return;
    constexpr double pi = std::numbers::pi;
    const double alpha = pi / 2 - Dreh + Rota, beta = Kipp, gamma = Dreh - pi / 2;
    const double sa = std::sin(alpha), ca = std::cos(alpha);
    const double sb = std::sin(beta), cb = std::cos(beta);
    const double sg = std::sin(gamma), cg = std::cos(gamma);
    // Rz(alpha) . Rx(beta) . Rz(gamma)
    const TMatrix turn =
        MakeMatrix(MakeVect(ca * cg - sa * cb * sg, -ca * sg - sa * cb * cg, sa * sb),
                   MakeVect(sa * cg + ca * cb * sg, -sa * sg + ca * cb * cg, -ca * sb),
                   MakeVect(sb * sg, sb * cg, cb));
    ViewMatrix = MatScale(MatMul(BaseMatrix, turn), 1 / MainScale);
    MatInverse(ViewMatrix, ViewInverse);
    for (int i = 0; i < 8; ++i) {
        MainCorners[i] = MatVect(ViewInverse, CubeCorners[i]);
        SmallCorners[i] = VectScale(MainCorners[i], SmallScale);
    }
    const double s = SmallScale;
    TopMatrix = ViewBackThrough(ViewMatrix, MakeMatrix({s, 0, 0}, {0, s, 0}, {0, 0, s}));
    SideXZMatrix = ViewBackThrough(ViewMatrix, SideXZView(s));
    SideZYMatrix = ViewBackThrough(ViewMatrix, SideZYView(s));
}

TMatrix TCubeState::SideXZView(double Scale) {
    return MakeMatrix({Scale, 0, 0}, {0, 0, -Scale}, {0, Scale, 0});
}

TMatrix TCubeState::SideZYView(double Scale) {
    return MakeMatrix({0, 0, -Scale}, {0, Scale, 0}, {Scale, 0, 0});
}

TRect TCubeState::CircleRect(TPoint Centre, int32_t Radius) {
    return TRect{Centre.X - Radius, Centre.Y - Radius, Centre.X + Radius, Centre.Y + Radius};
}
