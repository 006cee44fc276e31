#include "render/PictureCopy.h"

void CopyPictureToScreen(const QImage& Source, QImage& Target, const QRect& R,
                         TRowConverter ConvertRow) {
    const QRect area = R.intersected(Source.rect()).intersected(Target.rect());
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y)
        ConvertRow(Source.constScanLine(y) + 3 * area.left(),
                   reinterpret_cast<uint32_t*>(Target.scanLine(y)) + area.left(), area.width());
}
