// Line work over the coloured areas of the picture (edges, outlines), and the swatch.
#include "geometry/Numbers.h"
#include "platform/PaintBox.h"
#include "render/OverlayShapes.h"
#include "scene/CubeTables.h"
#include "scene/SectionPolygon.h"
#include "ui/FoCube.h"

#include <QCheckBox>
#include <cmath>

void TFoCube::DrawEdges(TCanvas& Canvas, TPoint Centre, const TVect Corners[8], int Axis,
                        bool Flag) {
    if (!Grid)
        return;
    Canvas.Pen.Color = clSilver;
    TVect face[4];
    for (const auto& edge : CubeEdges) {
        const int a = edge[0], b = edge[1];
        int turnedAway = 0;
        for (int f = 0; f < 6; ++f) {
            if (!((FaceMask[f] >> a) & 1) || !((FaceMask[f] >> b) & 1))
                continue;
            GetFace(f, face);
            if (FaceFacing(face, Axis, Flag))
                ++turnedAway;
        }
        // An edge between two faces turned away from the viewer is hidden.
        Canvas.Pen.Style = turnedAway == 2 ? TPenStyle::Dot : TPenStyle::Solid;
        Canvas.MoveTo(Centre.X + RoundToInt(Corners[a].x), Centre.Y + RoundToInt(Corners[a].y));
        Canvas.LineTo(Centre.X + RoundToInt(Corners[b].x), Centre.Y + RoundToInt(Corners[b].y));
    }
    Canvas.Pen.Style = TPenStyle::Solid;
}

void TFoCube::DrawOutline(TCanvas& Canvas, TPoint Centre, std::span<const TVect> Points) {
    if (!Grid || Points.empty())
        return;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = clSilver;
    Canvas.Pen.Style = TPenStyle::Solid;
    const auto x = [&](const TVect& p) { return Centre.X + RoundToInt(p.x); };
    const auto y = [&](const TVect& p) { return Centre.Y + RoundToInt(p.y); };
    Canvas.MoveTo(x(Points.back()), y(Points.back()));
    for (const TVect& p : Points)
        Canvas.LineTo(x(p), y(p));
}

void TFoCube::SetMark(std::optional<TPoint>& Mark, TPoint At) {
    // The old dot's bounds must be taken before Mark is overwritten, or its pixels would not be
    // repainted.
    if (Mark)
        UpdateBoxPart(DotAt(*this, *Mark).Bounds());
    Mark = At;
    UpdateBoxPart(DotAt(*this, At).Bounds());
}

void TFoCube::ForgetMarks() {
    for (std::optional<TPoint>* mark : {&FixedMark, &ColorMark})
        if (*mark) {
            UpdateBoxPart(DotAt(*this, **mark).Bounds());
            mark->reset();
        }
}

std::optional<TPoint> TFoCube::PlaceOfColour() const {
    const TVect colour = MakeVect(ColorByte(CurRGB, 0) - 128, ColorByte(CurRGB, 1) - 128,
                                  ColorByte(CurRGB, 2) - 128);
    const TVect p = MatVect(ViewInverse, colour);
    // A colour is a cell of one step on each side: the cut passes through it when its centre
    // lies within half the cell's diagonal.
    if (!(std::abs(p.z - CutZ) <= std::sqrt(3.0) / 2 * MainScale))
        return std::nullopt;
    return TPoint{BoxCentre.X + RoundToInt(p.x), BoxCentre.Y + RoundToInt(p.y)};
}

void TFoCube::PlaceMarkOfColour() {
    ForgetMarks();
    if (!Fixed)
        return;
    if (const std::optional<TPoint> place = PlaceOfColour())
        SetMark(ColorMark, *place);
}

void TFoCube::BxAktPaint(QPainter& Painter) {
    Painter.fillRect(BxAkt->rect(), TCanvas::ToQColor(SwatchColor & 0xFFFFFF));
    // The reference stands beside the current colour as a band on the left.
    if (Reference)
        Painter.fillRect(QRect(0, 0, BxAkt->width() / 4, BxAkt->height()),
                         TCanvas::ToQColor(*Reference & 0xFFFFFF));
    // While a simulation is on, the colour as it is seen stands on the right.
    if (ColorVision != TColorVision::Normal) {
        const int left = BxAkt->width() - BxAkt->width() / 4;
        Painter.fillRect(QRect(left, 0, BxAkt->width() - left, BxAkt->height()),
                         TCanvas::ToQColor(ColorVisionTableOf(ColorVision).Simulate(SwatchColor)));
    }
}
