#include "render/PictureCopy.h"

#include <cstdint>

void CopyPictureToScreen(const QImage& Source, QImage& Target, const QRect& R) {
    const QRect area = R.intersected(Source.rect()).intersected(Target.rect());
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uint8_t* src = Source.constScanLine(y) + 3 * area.left();
        auto* dst = reinterpret_cast<uint32_t*>(Target.scanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x, src += 3)
            dst[x] = 0xFF000000u | uint32_t(src[2]) << 16 | uint32_t(src[1]) << 8 | src[0];
    }
}
