// Composing the five views into the picture, and asking the drawing box to show what changed.
#include "geometry/Numbers.h"
#include "platform/PaintBox.h"
#include "platform/Raster.h"
#include "render/CutViews.h"
#include "render/FrameTimeText.h"
#include "render/OverlayShapes.h"
#include "render/PixelView.h"
#include "render/RowBands.h"
#include "render/ShadedFill.h"
#include "scene/SectionPolygon.h"
#include "ui/FoCube.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <array>
#include <cmath>
#include <cstring>

namespace {

QRect ToQRect(const TRect& r) {
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

// The pixels that what a view draws through Points can cover: their bounds around the view's
// Centre, with two pixels more all round for the rounding of the fill and the lines.
QRect BoundsOf(TPoint Centre, std::span<const TVect> Points) {
    if (Points.empty())
        return QRect();
    double left = Points[0].x, right = left, top = Points[0].y, bottom = top;
    for (const TVect& p : Points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return QRect(
        QPoint(Centre.X + int(std::floor(left)) - 2, Centre.Y + int(std::floor(top)) - 2),
        QPoint(Centre.X + int(std::ceil(right)) + 2, Centre.Y + int(std::ceil(bottom)) + 2));
}

// The pixels the cube of a lower view can cover: its section and its edges.
QRect CubeBounds(const TCutView& View) {
    return BoundsOf(View.Centre, View.Corners);
}

// The pixels of Area in a 24-bit picture whose first byte is at Bits.
TPixelView PixelsIn(uchar* Bits, qsizetype Stride, const QRect& Area) {
    return TPixelView{Bits + Area.top() * Stride + 3 * Area.left(), Stride, Area.width(),
                      Area.height()};
}

TPoint operator-(TPoint P, QPoint Q) {
    return TPoint{P.X - Q.x(), P.Y - Q.y()};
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
    if (!area.isEmpty())
        ::FillPolygon(PixelsIn(Bmp.bits(), BmpStride, area), Offset - area.topLeft(), Points, M);
}

void TFoCube::ComposeFrame() {
    ++FramesComposed;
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
    DrawSideCuts(false);
    const QRect whole[] = {Bmp.rect()};
    DrawMainCut(whole);
    DrawLabels(whole);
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

// A mark stands on the picture under it: once any of that is new, a fixed colour's dot goes to
// where the colour lies in the main view.
void TFoCube::ForgetMarksOn(std::span<const QRect> Parts) {
    for (const QRect& part : Parts)
        for (std::optional<TPoint>* mark : {&FixedMark, &ColorMark}) {
            const TRect bounds = *mark ? DotAt(*this, **mark).Bounds() : TRect{};
            if (ToQRect(bounds).intersects(part)) {
                PlaceMarkOfColour();
                return;
            }
        }
}

void TFoCube::ComposeSideViews(const TOverlays& Before) {
    if (!CanDraw())
        return;
    ++FramesComposed;
    // Only the lower views' cubes change with the sections; around them, in their squares, the
    // picture stays as it is.
    const std::array<QRect, 2> parts = DrawSideCuts(true);
    // Outside those parts the main view and the labels are still in the picture as they were.
    DrawMainCut(parts);
    DrawLabels(parts);
    for (const QRect& part : parts)
        BxBig->UpdateDevicePixels(part);
    // The ticks follow the sections: those of x and y, and those of z where the pointer brought
    // the z section to the main cut's depth.
    const TOverlays after = OverlaysOf(*this);
    for (const TTickKind kind :
         {TickXTop, TickXBottom, TickYLeft, TickYRight, TickZLeft, TickZRight}) {
        UpdateBoxPart(Before.Ticks[kind].Bounds);
        UpdateBoxPart(after.Ticks[kind].Bounds);
    }
}

void TFoCube::DrawMainCut(std::span<const QRect> Within) {
    const TCutView view = MainCutView(*this);
    const TAVect polygon = SectionOf(view);
    for (const QRect& area : Within) {
        FillPolygonWithin(area, view.Centre, polygon, view.Back);
        BmpCanvas.Clip = area;
        DrawEdges(BmpCanvas, view.Centre, view.Corners, view.Axis, true);
    }
    BmpCanvas.Clip.reset();
}

void TFoCube::DrawCubeViews() {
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

std::array<QRect, 2> TFoCube::SideViewParts() const {
    const std::array<TCutView, 2> views = SideCutViews(*this);
    return {CubeBounds(views[0]) & Bmp.rect() & ToQRect(RectLL),
            CubeBounds(views[1]) & Bmp.rect() & ToQRect(RectLR)};
}

std::array<QRect, 2> TFoCube::DrawSideCuts(bool WhitenFirst) {
    const std::array<TCutView, 2> views = SideCutViews(*this);
    const std::array<TAVect, 2> sections = {SectionOf(views[0]), SectionOf(views[1])};
    // Each section lies within its cube's bounds. After a move of the sections only the pixels
    // of the section drawn before and of the new one change: around them the cube's part of the
    // square holds white and the edges as they are.
    const std::array<QRect, 2> parts = SideViewParts();
    std::array<QRect, 2> bounds;
    for (int i = 0; i < 2; ++i) {
        const QRect section = BoundsOf(views[i].Centre, sections[i]) & Bmp.rect();
        bounds[i] = WhitenFirst ? (SideSectionsDrawn[i] | section) & parts[i]
                                : CubeBounds(views[i]) & Bmp.rect();
        SideSectionsDrawn[i] = section;
    }
    // On a large picture whose cubes lie apart, the two views are drawn at once, as two rows of
    // the bands. The bits are taken here, since the bands must not make the picture detach.
    uchar* const bits = Bmp.bits();
    const TRasterPicture picture{bits, BmpStride, Bmp.width(), Bmp.height(), 3};
    const qsizetype pixels = bounds[0].intersects(bounds[1])
                                 ? 0
                                 : qsizetype(bounds[0].width()) * bounds[0].height() +
                                       qsizetype(bounds[1].width()) * bounds[1].height();
    InRowBands(0, 2, pixels, [&](int First, int End) {
        for (int i = First; i < End; ++i) {
            if (WhitenFirst)
                RasterFill(picture, bounds[i].left(), bounds[i].top(), bounds[i].right() + 1,
                           bounds[i].bottom() + 1, clWhite);
            if (!bounds[i].isEmpty())
                ::FillPolygon(PixelsIn(bits, BmpStride, bounds[i]),
                              views[i].Centre - bounds[i].topLeft(), sections[i], views[i].Back);
        }
    });
    for (int i = 0; i < 2; ++i) {
        if (WhitenFirst)
            BmpCanvas.Clip = bounds[i];
        if (!WhitenFirst || !bounds[i].isEmpty())
            DrawEdges(BmpCanvas, views[i].Centre, views[i].Corners, views[i].Axis, true);
    }
    BmpCanvas.Clip.reset();
    return bounds;
}

const char* TFoCube::MainCaptionBelow() const {
    // Nobody should forget that the colours on the screen are not the true ones.
    static const char* const captions[ColorVisionCount] = {
        "S:x-y", "S:x-y  Protanopie", "S:x-y  Deuteranopie", "S:x-y  Tritanopie",
        "S:x-y  Achromatopsie"};
    return captions[int(ColorVision)];
}

std::array<TFoCube::TCaption, 6> TFoCube::ViewCaptions() const {
    return {{
        {"U:x-y", 0, 0, TA_LEFT | TA_TOP},
        {"S:x-y", BmpWidth / 2, 0, TA_CENTER | TA_TOP},
        {"O:x-y", BmpWidth, 0, TA_RIGHT | TA_TOP},
        {"S:x-z", 0, BmpHeight, TA_LEFT | TA_BOTTOM},
        {MainCaptionBelow(), BmpWidth / 2, BmpHeight, TA_CENTER | TA_BOTTOM},
        {"S:z-y", BmpWidth, BmpHeight, TA_RIGHT | TA_BOTTOM},
    }};
}

std::array<TFoCube::TCaption, 6> TFoCube::CaptionsAside(const TOverlays& Overlays) {
    std::array<TCaption, 6> captions = ViewCaptions();
    // A marker inverts what lies under it, which would make a caption unreadable: the caption
    // gives way, below the marker at the top of the box, above it at the bottom.
    for (TCaption& caption : captions) {
        const QString text = QString::fromLatin1(caption.Text);
        const QRect box = BmpCanvas.TextBox(caption.X, caption.Y, caption.Align, text);
        for (const TTick& tick : Overlays.Ticks) {
            const QRect marker = ToQRect(tick.Bounds);
            if (!marker.intersects(box))
                continue;
            if (caption.Align & TA_BOTTOM)
                caption.Y = std::min(caption.Y, marker.top());
            else
                caption.Y = std::max(caption.Y, marker.bottom() + 1);
        }
    }
    return captions;
}

void TFoCube::DrawLabels(std::span<const QRect> Within) {
    const std::array<TCaption, 6> captions = CaptionsAside(OverlaysOf(*this));
    for (const QRect& area : Within) {
        BmpCanvas.Clip = area;
        for (const TCaption& caption : captions) {
            BmpCanvas.TextAlign = caption.Align;
            BmpCanvas.TextOut(caption.X, caption.Y, QString::fromLatin1(caption.Text));
        }
    }
    BmpCanvas.Clip.reset();
    BmpCanvas.TextAlign = TA_LEFT | TA_TOP;
}

void TFoCube::ChGittClick() {
    NoteStep();
    Grid = ChGitt->isChecked();
    Redraw();
    TakeColourOfViews();
}
