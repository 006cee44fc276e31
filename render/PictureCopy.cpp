#include "render/PictureCopy.h"

#include "render/RowBands.h"

#include <algorithm>

void CopyPictureToScreen(const QImage& Source, QImage& Target, const QRegion& Area, QPoint Offset,
                         TRowConverter ConvertRow) {
    const QRegion area = Area & Source.rect() & Target.rect().translated(-Offset);
    if (area.isEmpty())
        return;
    qsizetype pixels = 0;
    for (const QRect& r : area)
        pixels += qsizetype(r.width()) * r.height();
    // Taken here, once: the bands must not make the images detach.
    const uchar* source = Source.constBits();
    uchar* target = Target.bits();
    const qsizetype sourceStride = Source.bytesPerLine(), targetStride = Target.bytesPerLine();
    const QRect bounds = area.boundingRect();
    InRowBands(bounds.top(), bounds.bottom() + 1, pixels, [&](int Top, int Bottom) {
        for (const QRect& r : area)
            for (int y = std::max(Top, r.top()); y < std::min(Bottom, r.bottom() + 1); ++y)
                ConvertRow(source + y * sourceStride + 3 * r.left(),
                           reinterpret_cast<uint32_t*>(target + (y + Offset.y()) * targetStride) +
                               r.left() + Offset.x(),
                           r.width());
    });
}
