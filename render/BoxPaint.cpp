// Putting the drawing box on the screen at paint time: the picture as row copies into the image
// the painter paints on where it allows them, else through a conversion made for this paint
// alone, and the overlays over it. A paint reads state only; it changes no colour and no field.
#include "platform/PaintBox.h"
#include "platform/PainterImage.h"
#include "platform/Raster.h"
#include "render/OverlayPainter.h"
#include "render/PictureCopy.h"
#include "ui/FoCube.h"

namespace {

void FillWhite(QImage& Target, const QRegion& Area) {
    const TRasterPicture pixels{Target.bits(), Target.bytesPerLine(), Target.width(),
                                Target.height(), 4};
    for (const QRect& r : Area)
        RasterFill(pixels, r.left(), r.top(), r.right() + 1, r.bottom() + 1, clWhite);
}

} // namespace

void TFoCube::PutBox(QImage& Target, const QRegion& Area, QPoint Origin) const {
    // Until there is something to draw, and beside the picture of a box of odd size, the box is
    // white.
    const bool drawing = CanDraw();
    const QRegion picture = drawing ? Area & Bmp.rect().translated(Origin) : QRegion();
    if (ColorVision == TColorVision::Normal) {
        CopyPictureToScreen(Bmp, Target, picture.translated(-Origin), Origin);
    } else {
        // The picture stays true, so that a pick reads the true colour; only the screen shows
        // the simulation.
        const TColorVisionTable& table = ColorVisionTableOf(ColorVision);
        CopyPictureToScreen(Bmp, Target, picture.translated(-Origin), Origin,
                            [&table](const uint8_t* Source, uint32_t* Row, int32_t Count) {
                                table.ConvertRow(Source, Row, Count);
                            });
    }
    FillWhite(Target, Area - picture);
    if (!drawing)
        return;
    QPainter over(&Target);
    over.setClipRegion(Area);
    over.translate(Origin);
    PaintOverlays(over, OverlaysOf(*this));
}

void TFoCube::BxBigPaint(QPainter& Painter, const QRegion& Region) {
    const qreal ratio = BxBig->devicePixelRatioF();
    const QRect box(QPoint(), BxBig->DeviceSize());
    if (auto target = PainterImageOf(Painter, ratio)) {
        PutBox(target->Pixels, target->Area(Region) & box.translated(target->Origin),
               target->Origin);
        return;
    }
    // Fractional pixel ratios, and a grab into a pixmap: the toolkit draws the part, with a pixel
    // more all round for its sampling.
    const QRectF logical = Region.boundingRect();
    const QRect bounds = QRectF(logical.topLeft() * ratio, logical.size() * ratio)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1) &
                         box;
    if (bounds.isEmpty())
        return;
    QImage part(bounds.size(), QImage::Format_RGB32);
    PutBox(part, QRegion(part.rect()), -bounds.topLeft());
    for (const QRect& r : Region)
        Painter.drawImage(QRectF(r), part,
                          QRectF(r.x() * ratio - bounds.x(), r.y() * ratio - bounds.y(),
                                 r.width() * ratio, r.height() * ratio));
}
