// Line work over the coloured areas (edges, outlines) and the markers drawn straight onto the
// drawing box (apex and colour dots, the section ticks in not-xor mode), and the swatch.
#include "geometry/Numbers.h"
#include "platform/PaintBox.h"
#include "scene/CubeTables.h"
#include "scene/SectionPolygon.h"
#include "ui/FoCube.h"

#include <QCheckBox>

TCanvas& TFoCube::BoxCanvas() {
    return BxBig->Canvas;
}

void TFoCube::DrawEdges(TCanvas& Canvas, TPoint Centre, const TVect Corners[8], int Axis,
                        bool Flag) {
    if (!ChGitt->isChecked())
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
    if (!ChGitt->isChecked() || Points.empty())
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

void TFoCube::DrawMark(TCanvas& Canvas, TPoint Centre, const TVect& v) {
    DrawDot(Canvas, Centre.X + RoundToInt(v.x), Centre.Y + RoundToInt(v.y));
}

void TFoCube::DrawDot(TCanvas& Canvas, int X, int Y) {
    Canvas.Pen.Style = TPenStyle::Solid;
    Canvas.Pen.Color = clSilver;
    const TColor brush = Canvas.BrushColor;
    if (FromBelow)
        Canvas.BrushColor = clBlack;
    const int r = 3 * MarkScale;
    Canvas.Ellipse(X - r, Y - r, X + r, Y + r);
    Canvas.BrushColor = brush;
}

void TFoCube::DrawMarkers() {
    TCanvas& canvas = BoxCanvas();
    canvas.Pen.Mode = TPenMode::NotXor;
    canvas.Pen.Width = 2 * MarkScale;
    DrawMarkerTicks(); // removes the ticks drawn last time
    TickX = RoundToInt(Cut[0] * SmallScale);
    TickY = RoundToInt(Cut[1] * SmallScale);
    TickZ = RoundToInt(Cut[2] * SmallScale);
    DrawMarkerTicks();
    canvas.Pen.Width = 1;
    canvas.Pen.Mode = TPenMode::Copy;
}

void TFoCube::DrawMarkerTicks() {
    const int len = 6 * MarkScale, half = 3 * MarkScale;
    const int x = CentreUR.X + TickX;
    TickXTop = DrawTick(half, 0, x, RectUR.Top, x, RectUR.Top + len);
    TickXBottom = DrawTick(half, 0, x, RectUR.Bottom - len, x, RectUR.Bottom);
    const int y = CentreUL.Y + TickY;
    TickYLeft = DrawTick(0, half, RectUL.Left, y, RectUL.Left + len, y);
    TickYRight = DrawTick(0, half, RectUL.Right - len, y, RectUL.Right, y);
    const int zl = CentreLL.Y - TickZ;
    TickZLeft = DrawTick(0, half, RectLL.Left, zl, RectLL.Left + len, zl);
    const int zr = CentreLR.X - TickZ;
    TickZRight = DrawTick(half, 0, zr, RectLR.Bottom - len, zr, RectLR.Bottom - 1);
}

TRect TFoCube::DrawTick(int dx, int dy, int x1, int y1, int x2, int y2) {
    BoxCanvas().MoveTo(x1, y1);
    BoxCanvas().LineTo(x2, y2);
    return TRect{x1 - dx, y1 - dy, x2 + dx, y2 + dy};
}

void TFoCube::BxAktPaint() {
    TCanvas& canvas = BxAkt->Canvas;
    canvas.BrushColor = SwatchColor & 0xFFFFFF;
    canvas.Rectangle(0, 0, BxAkt->DeviceSize().width(), BxAkt->DeviceSize().height());
}
