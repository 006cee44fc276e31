// Composing the five views into the picture, and asking the drawing box to show what changed.
#include "geometry/Numbers.h"
#include "platform/PaintBox.h"
#include "render/FrameTimeText.h"
#include "render/OverlayShapes.h"
#include "render/PixelView.h"
#include "render/ShadedFill.h"
#include "scene/SectionPolygon.h"
#include "ui/FoCube.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <cstring>

namespace {

QRect ToQRect(const TRect& r) {
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

TMatrix DiagonalMatrix(double s) {
    return MakeMatrix({s, 0, 0}, {0, s, 0}, {0, 0, s});
}

// The matrix back to the cube for a view whose own coordinates are T times the main view's.
TMatrix ViewBackThrough(const TMatrix& ViewMatrix, const TMatrix& T) {
    TMatrix inverse{};
    MatInverse(T, inverse);
    return MatMul(ViewMatrix, inverse);
}

} // namespace

bool TFoCube::CanDraw() const {
    return BoxCentre.X != 0 && GeometryUsable && !Bmp.isNull();
}

void TFoCube::FillPolygon(TPoint Offset, std::span<const TVect> Points, const TMatrix& M) {
    FillPolygonWithin(Bmp.rect(), Offset, Points, M);
}

// The fill clips exactly: the pixels of Area get the same bytes as from a fill of the whole.
void TFoCube::FillPolygonWithin(const QRect& Area, TPoint Offset, std::span<const TVect> Points,
                                const TMatrix& M) {
    const QRect area = Area.intersected(Bmp.rect());
    if (area.isEmpty())
        return;
    const TPixelView part{Bmp.bits() + area.top() * ptrdiff_t(BmpStride) + 3 * area.left(),
                          BmpStride, area.width(), area.height()};
    ::FillPolygon(part, TPoint{Offset.X - area.left(), Offset.Y - area.top()}, Points, M);
}

void TFoCube::Redraw() {
    // Only a frame that draws tells how long drawing takes: a box too small for the formulas
    // would give the animation a speed near 0.
    const bool drawing = CanDraw();
    QElapsedTimer clock;
    clock.start();
    DrawAll();
    const double elapsed = double(clock.nsecsElapsed()) / 1e9;
    if (LaidOut && drawing && FrameTime == 0)
        FrameTime = elapsed / 0.02;
    LaTim->setText(FrameTimeText(elapsed));
}

void TFoCube::DrawAll() {
    BxBig->update();
    if (!CanDraw())
        return;
    WhitenPicture();
    DrawCubeViews();
    DrawSideCuts();
    const QRect whole[] = {Bmp.rect()};
    DrawMainCut(whole);
    DrawLabels();
    FixedMark.reset();
    ColorMark.reset();
}

void TFoCube::WhitenPicture() {
    uchar* picture = Bmp.bits();
    const qsizetype stride = Bmp.bytesPerLine();
    const size_t rowBytes = 3 * size_t(Bmp.width());
    // Rows without padding are one run of bytes, which memset writes fastest of all; the padding
    // of other rows is not the picture's to write.
    if (size_t(stride) == rowBytes) {
        std::memset(picture, 0xFF, rowBytes * size_t(Bmp.height()));
        return;
    }
    for (int y = 0; y < Bmp.height(); ++y)
        std::memset(picture + y * stride, 0xFF, rowBytes);
}

void TFoCube::UpdateBoxPart(const TRect& R) {
    BxBig->UpdateDevicePixels(ToQRect(R));
}

void TFoCube::RedrawSideViews() {
    if (!CanDraw())
        return;
    const QRect squares[] = {ToQRect(RectLL), ToQRect(RectLR)};
    for (const QRect& square : squares)
        BmpCanvas.FillRect(square, clWhite);
    DrawSideCuts();
    // Outside the squares the main view is still in the picture as it was.
    DrawMainCut(squares);
    DrawLabels();
    for (const QRect& square : squares) {
        // A mark stands on the picture under it: once any of that is new, the mark is gone.
        for (std::optional<TPoint>* mark : {&FixedMark, &ColorMark}) {
            const TRect bounds = *mark ? DotAt(*this, **mark).Bounds() : TRect{};
            if (ToQRect(bounds).intersects(square)) {
                UpdateBoxPart(bounds);
                mark->reset();
            }
        }
        BxBig->UpdateDevicePixels(square);
    }
    // The x and y ticks of the upper views follow the sections.
    for (const TRect& band : UpperTickBands(*this))
        UpdateBoxPart(band);
}

void TFoCube::DrawMainCut(std::span<const QRect> Within) {
    TAVect polygon;
    CutPolygon(MainCorners, polygon, CutZ);
    for (const QRect& area : Within)
        FillPolygonWithin(area, BmpCentre, polygon, ViewMatrix);
    DrawEdges(BmpCanvas, BmpCentre, MainCorners, 2, true);
    if (!SettingCuts && !Busy && !InDialog)
        TakeCentroidColor(polygon);
}

void TFoCube::DrawCubeViews() {
    TopMatrix = ViewBackThrough(ViewMatrix, DiagonalMatrix(SmallScale));
    TVect face[4];
    for (int f = 0; f < 6; ++f) {
        GetFace(f, face);
        // Faces turning away from the viewer (a normal with a positive depth component) are seen
        // from inside the cube, on the left.
        FillPolygon(FaceFacing(face, 2, true) ? CentreUL : CentreUR, face, TopMatrix);
    }
    for (int f = 0; f < 6; ++f) {
        GetFace(f, face);
        if (!FaceFacing(face, 2, true)) {
            DrawOutline(BmpCanvas, CentreUL, face);
            DrawOutline(BmpCanvas, CentreUR, face);
        }
    }
}

void TFoCube::DrawSideCuts() {
    const double s = SmallScale;
    struct SideView {
        TMatrix T;
        double Depth;
        TPoint Centre;
        TMatrix* Back;
        int Axis;
    } const views[] = {
        {MakeMatrix({s, 0, 0}, {0, 0, -s}, {0, s, 0}), s * Cut[1], CentreLL, &SideXZMatrix, 1},
        {MakeMatrix({0, 0, -s}, {0, s, 0}, {s, 0, 0}), s * Cut[0], CentreLR, &SideZYMatrix, 0},
    };
    for (const SideView& view : views) {
        TVect corners[8];
        for (int i = 0; i < 8; ++i)
            corners[i] = MatVect(view.T, MainCorners[i]);
        TAVect polygon;
        CutPolygon(corners, polygon, view.Depth);
        *view.Back = ViewBackThrough(ViewMatrix, view.T);
        FillPolygon(view.Centre, polygon, *view.Back);
        DrawEdges(BmpCanvas, view.Centre, corners, view.Axis, true);
    }
}

void TFoCube::DrawLabels() {
    struct Label {
        const char* Text;
        int X, Y, Align;
    } const labels[] = {
        {"U:x-y", 0, 0, TA_LEFT | TA_TOP},
        {"S:x-y", BmpWidth / 2, 0, TA_CENTER | TA_TOP},
        {"O:x-y", BmpWidth, 0, TA_RIGHT | TA_TOP},
        {"S:x-z", 0, BmpHeight, TA_LEFT | TA_BOTTOM},
        {"S:z-y", BmpWidth, BmpHeight, TA_RIGHT | TA_BOTTOM},
        {"S:x-y", BmpWidth / 2, BmpHeight, TA_CENTER | TA_BOTTOM},
    };
    for (const Label& label : labels) {
        BmpCanvas.TextAlign = label.Align;
        BmpCanvas.TextOut(label.X, label.Y, QString::fromLatin1(label.Text));
    }
    BmpCanvas.TextAlign = TA_LEFT | TA_TOP;
}

void TFoCube::ChGittClick() {
    // The box has changed already; the step returns to how it was.
    TUndoState before = CurrentUndoState();
    before.Grid = !ChGitt->isChecked();
    NoteStepFrom(before);
    Redraw();
}
