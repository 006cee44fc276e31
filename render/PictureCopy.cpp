#include "render/PictureCopy.h"

#include "render/RowBands.h"

#include <algorithm>
#include <vector>

void CopyPictureToScreen(const QImage& Source, QImage& Target, const QRegion& Area, QPoint Offset,
                         const TRowCopy& ConvertRow) {
    const QRegion area = Area & Source.rect() & Target.rect().translated(-Offset);
    if (area.isEmpty())
        return;
    // The rows of the area with the count of pixels before each: the bands share out the pixels,
    // not the rows, since a region's rows can hold very different numbers of them (two squares
    // low in the box and thin strips across it).
    struct TRow {
        int Y;
        qsizetype Before;
    };
    std::vector<TRow> rows;
    qsizetype pixels = 0;
    const QRect bounds = area.boundingRect();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        qsizetype inRow = 0;
        for (const QRect& r : area)
            if (r.top() <= y && y <= r.bottom())
                inRow += r.width();
        if (inRow > 0) {
            rows.push_back({y, pixels});
            pixels += inRow;
        }
    }
    // Taken here, once: the bands must not make the images detach.
    const uchar* source = Source.constBits();
    uchar* target = Target.bits();
    const qsizetype sourceStride = Source.bytesPerLine(), targetStride = Target.bytesPerLine();
    const auto firstRowFrom = [&rows](qsizetype Pixel) {
        return std::lower_bound(rows.begin(), rows.end(), Pixel,
                                [](const TRow& row, qsizetype p) { return row.Before < p; });
    };
    // A band takes the rows whose first pixel lies in its share.
    InRowBands(0, int(pixels), pixels, [&](int From, int To) {
        for (auto row = firstRowFrom(From); row != rows.end() && row->Before < To; ++row)
            for (const QRect& r : area)
                if (r.top() <= row->Y && row->Y <= r.bottom())
                    ConvertRow(
                        source + row->Y * sourceStride + 3 * r.left(),
                        reinterpret_cast<uint32_t*>(target + (row->Y + Offset.y()) * targetStride) +
                            r.left() + Offset.x(),
                        r.width());
    });
}
