#include "platform/PainterImage.h"

#include <QPaintEngine>
#include <cmath>

namespace {

bool IsWhole(qreal V) {
    return V == std::round(V);
}

// The formats whose pixels an opaque RGB32 pixel is, byte for byte.
bool TakesOpaquePixels(QImage::Format Format) {
    return Format == QImage::Format_RGB32 || Format == QImage::Format_ARGB32 ||
           Format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QRegion TPainterImage::Area(const QRegion& Region) const {
    QRegion area;
    for (const QRect& r : Region)
        area += QRect(r.topLeft() * Ratio + Origin, r.size() * Ratio);
    area &= Pixels.rect();
    // The toolkit clips a widget's painting to its visible part; an empty clip means none.
    if (!Clip.isEmpty())
        area &= Clip;
    return area;
}

std::optional<TPainterImage> PainterImageOf(QPainter& Painter, qreal Ratio) {
    QPaintEngine* engine = Painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || Painter.hasClipping() || Ratio < 1 ||
        !IsWhole(Ratio))
        return std::nullopt;
    const int ratio = int(Ratio);
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    const auto& target = *static_cast<const QImage*>(device);
    const QTransform map = Painter.deviceTransform();
    if (!TakesOpaquePixels(target.format()) || map.type() > QTransform::TxScale ||
        map.m11() != ratio || map.m22() != ratio || !IsWhole(map.dx()) || !IsWhole(map.dy()))
        return std::nullopt;
    // The engine paints on the image's memory as it found it when painting began; so does the
    // view, without the detaching that a writable scan line of the engine's image could cause.
    QImage pixels(const_cast<uchar*>(target.constBits()), target.width(), target.height(),
                  target.bytesPerLine(), target.format());
    return TPainterImage{std::move(pixels), QPoint(int(map.dx()), int(map.dy())), ratio,
                         engine->systemClip()};
}
