/*
 * Copies the picture into a buffer filled with a pattern byte and wraps those pixels in a QImage
 * that does not own them, so this object must outlive the picture's use. Intact then scans the
 * bytes around and between the rows for changes. A picture already held here is recognised by its
 * address and left alone.
 */
#include "GuardedPicture.h"

#include <algorithm>
#include <cstring>

void TGuardedPicture::Adopt(TCubeState& State) {
    if (State.Bmp.isNull() || State.Bmp.constBits() == First)
        return;
    const int width = State.Bmp.width();
    Rows = State.Bmp.height();
    RowBytes = 3 * size_t(width);
    // Rows stay 4-byte aligned, as QImage requires, with at least 8 guard bytes after each.
    Stride = (RowBytes + 3) / 4 * 4 + 8;
    const size_t margin = 2 * Stride;
    std::vector<uint8_t> memory(2 * margin + Rows * Stride, Pattern);
    uint8_t* first = memory.data() + margin;
    for (int y = 0; y < Rows; ++y)
        std::memcpy(first + y * Stride, State.Bmp.constScanLine(y), RowBytes);
    State.Bmp = QImage(first, width, Rows, qsizetype(Stride), QImage::Format_BGR888);
    State.BmpStride = int32_t(Stride);
    // The swap keeps the first pointer valid; the previous buffer is freed on return, when Bmp no
    // longer refers to it.
    Memory.swap(memory);
    First = first;
}

bool TGuardedPicture::Intact() const {
    if (Memory.empty())
        return true;
    const auto clean = [](const uint8_t* from, const uint8_t* to) {
        return std::all_of(from, to, [](uint8_t b) { return b == Pattern; });
    };
    const uint8_t* end = First + Rows * Stride;
    if (!clean(Memory.data(), First) || !clean(end, Memory.data() + Memory.size()))
        return false;
    for (const uint8_t* row = First; row < end; row += Stride)
        if (!clean(row + RowBytes, row + Stride))
            return false;
    return true;
}
