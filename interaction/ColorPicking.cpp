// The colour under a pixel of any view, and the colour at the centre of the main section.
#include "platform/PaintBox.h"
#include "render/CutViews.h"
#include "render/ShadedFill.h"
#include "scene/SectionPolygon.h"
#include "ui/FoCube.h"

namespace {

// Pixels strictly inside a view's circle of radius SphereRadius * Scale.
bool InsideCircle(int32_t DX, int32_t DY, double Radius) {
    const int64_t d2 = int64_t(DX) * DX + int64_t(DY) * DY;
    return double(d2) < Radius * Radius;
}

} // namespace

bool TFoCube::ColorAt(const TVect& V, const TMatrix& M, TPackedColor& C) const {
    return PosToRGB(MatVect(M, V), C);
}

// The colour the picture shows at a pixel is the one its fill wrote there: it is read off that
// fill, at the pixel, rather than worked out exactly for the point the pixel stands for.
bool TFoCube::FaceColorAt(int F, int32_t DX, int32_t DY, const TMatrix& M, TPackedColor& C) const {
    TVect face[4];
    GetFace(F, face);
    const std::optional<TPackedColor> filled = FilledColorAt(face, M, TPoint{DX, DY});
    if (filled)
        C = *filled;
    return filled.has_value();
}

bool TFoCube::PickCutView(int32_t DX, int32_t DY, const TCutView& View, TPackedColor& C) const {
    if (!InsideCircle(DX, DY, View.Radius))
        return false;
    const std::optional<TPackedColor> filled =
        FilledColorAt(SectionOf(View), View.Back, TPoint{DX, DY});
    if (filled)
        C = *filled;
    return filled.has_value();
}

bool TFoCube::PickCubeView(int32_t DX, int32_t DY, bool TurnedAway, TPackedColor& C,
                           double Scale) const {
    if (!InsideCircle(DX, DY, SphereRadius * Scale))
        return false;
    // Where faces meet, the pixel shows the face filled last.
    TVect face[4];
    for (int F = 5; F >= 0; --F) {
        GetFace(F, face);
        if (FaceFacing(face, 2, true) == TurnedAway && FaceColorAt(F, DX, DY, TopMatrix, C))
            return true;
    }
    return false;
}

void TFoCube::TakeCentroidColor(const TAVect& Poly) {
    const size_t n = Poly.size();
    if (n == 0)
        return;
    TVect Q;
    if (n == 1) {
        Q = Poly[0];
    } else if (n == 2) {
        Q = MakeVect((Poly[0].x + Poly[1].x) / 2, (Poly[0].y + Poly[1].y) / 2, CutZ);
    } else {
        // Area-weighted centroid of the fan from Poly[0]; only triangles in drawing order count.
        Q = MakeVect(0, 0, CutZ);
        double T = 0;
        const TVect& P0 = Poly[0];
        for (size_t k = 2; k < n; ++k) {
            const TVect& A = Poly[k - 1];
            const TVect& B = Poly[k];
            const double w = (P0.x - A.x) * (P0.y + A.y) + (A.x - B.x) * (A.y + B.y) +
                             (B.x - P0.x) * (B.y + P0.y);
            if (w > 0) {
                const double cx = (P0.x + A.x + B.x) / 3, cy = (P0.y + A.y + B.y) / 3;
                Q.x = (Q.x * T + cx * w) / (T + w);
                Q.y = (Q.y * T + cy * w) / (T + w);
                T = T + w;
            }
        }
    }
    TPackedColor scratch = 0;
    if (ColorAt(Q, ViewMatrix, scratch)) {
        CurRGB = scratch & 0xFFFFFF;
        CurHSL = RGBToHSLColor(CurRGB);
        ShowColor();
    }
}

std::optional<QPoint> TFoCube::PointerOverBox() const {
    if (!PointerInWindow)
        return std::nullopt;
    const QPointF local = *PointerInWindow - QPointF(BxBig->mapTo(this, QPoint()));
    if (!QRectF(BxBig->rect()).contains(local))
        return std::nullopt;
    return BxBig->DevicePixelAt(local);
}

void TFoCube::TakeColourOfViews() {
    if (Fixed || Animating || InDialog || !CanDraw())
        return;
    if (const std::optional<QPoint> pointer = PointerOverBox())
        if (PickColorAt(pointer->x(), pointer->y()))
            return;
    TakeCentroidOfMainCut();
}

void TFoCube::TakeCentroidOfMainCut() {
    // The animation keeps the colour as it is, and so does an open colour dialog.
    if (Animating || InDialog || !CanDraw())
        return;
    TAVect polygon;
    CutPolygon(MainCorners, polygon, CutZ);
    TakeCentroidColor(polygon);
}
