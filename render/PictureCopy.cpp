#include "render/PictureCopy.h"

#include "render/RowBands.h"

void CopyPictureToScreen(const QImage& Source, QImage& Target, const QRect& R, QPoint Offset,
                         TRowConverter ConvertRow) {
    const QRect area = R.intersected(Source.rect()).intersected(Target.rect().translated(-Offset));
    if (area.isEmpty())
        return;
    // Taken here, once: the bands must not make the images detach.
    const uchar* source = Source.constBits();
    uchar* target = Target.bits();
    const qsizetype sourceStride = Source.bytesPerLine(), targetStride = Target.bytesPerLine();
    InRowBands(area.top(), area.bottom() + 1, qsizetype(area.width()) * area.height(),
               [&](int Top, int Bottom) {
                   for (int y = Top; y < Bottom; ++y)
                       ConvertRow(
                           source + y * sourceStride + 3 * area.left(),
                           reinterpret_cast<uint32_t*>(target + (y + Offset.y()) * targetStride) +
                               area.left() + Offset.x(),
                           area.width());
               });
}
