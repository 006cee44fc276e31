#include "platform/ImageBlit.h"

#include <QPaintEngine>
#include <cmath>
#include <cstring>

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

bool BlitOpaqueImage(QPainter& Painter, const QImage& Source, const QRegion& Region, qreal Ratio) {
    QPaintEngine* engine = Painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || Painter.hasClipping() || Ratio < 1 ||
        !IsWhole(Ratio) || Source.format() != QImage::Format_RGB32)
        return false;
    const int ratio = int(Ratio);
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto& target = *static_cast<QImage*>(device);
    const QTransform map = Painter.deviceTransform();
    if (!TakesOpaquePixels(target.format()) || map.type() > QTransform::TxScale ||
        map.m11() != ratio || map.m22() != ratio || !IsWhole(map.dx()) || !IsWhole(map.dy()))
        return false;

    const QPoint offset(int(map.dx()), int(map.dy()));
    QRegion area;
    for (const QRect& r : Region)
        area += QRect(r.topLeft() * ratio, r.size() * ratio);
    area = area.translated(offset) & Source.rect().translated(offset) & target.rect();
    // The toolkit clips a widget's painting to its visible part; an empty clip means none.
    const QRegion clip = engine->systemClip();
    if (!clip.isEmpty())
        area &= clip;
    // The engine paints on the image's memory as it found it when painting began; so do these
    // copies, without the detaching that a writable scan line could cause.
    auto* first = const_cast<uchar*>(target.constBits());
    const qsizetype stride = target.bytesPerLine();
    for (const QRect& r : area) {
        const size_t bytes = 4 * size_t(r.width());
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(first + y * stride + 4 * qsizetype(r.left()),
                        Source.constScanLine(y - offset.y()) + 4 * size_t(r.left() - offset.x()),
                        bytes);
    }
    return true;
}
