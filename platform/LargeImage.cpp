#include "platform/LargeImage.h"

#include <cstdlib>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr size_t LargePage = size_t(2) << 20;
// Below this, rounding up to a large page would waste more than it saves.
constexpr size_t LargeFrom = LargePage / 2;

} // namespace

QImage LargeImage(QSize Size, QImage::Format Format) {
    if (Size.isEmpty())
        return QImage();
    // Rows padded to 32 bits, as the toolkit pads its own.
    const qsizetype bitsPerRow =
        qsizetype(Size.width()) * QImage::toPixelFormat(Format).bitsPerPixel();
    const qsizetype stride = (bitsPerRow + 31) / 32 * 4;
    const size_t bytes = size_t(stride) * size_t(Size.height());
    if (bytes < LargeFrom)
        return QImage(Size, Format);
    const size_t rounded = (bytes + LargePage - 1) / LargePage * LargePage;
    void* memory = std::aligned_alloc(LargePage, rounded);
    if (!memory)
        return QImage(Size, Format);
#if defined(MADV_HUGEPAGE)
    // Only advice: where the system keeps small pages, the image works all the same.
    madvise(memory, rounded, MADV_HUGEPAGE);
#endif
    return QImage(
        static_cast<uchar*>(memory), Size.width(), Size.height(), stride, Format,
        [](void* Memory) { std::free(Memory); }, memory);
}
