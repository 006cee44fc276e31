// Thin lines and filled rectangles written straight into the bytes of a picture. The toolkit's
// painter has no fast path for 24-bit pictures (a line there costs some twenty times what it costs
// on 32 bits), and the line work of every frame is drawn into such a picture.
#pragma once

#include <cstddef>
#include <cstdint>

// A picture of 3 bytes per pixel (blue, green, red) or 4 (blue, green, red, 0xFF). The fill's
// kernels, which know only 3, take a TPixelView (render/PixelView.h) instead.
struct TRasterPicture {
    uint8_t* First = nullptr;
    ptrdiff_t Stride = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int BytesPerPixel = 3;
};

// The pixels of the line from (X1, Y1) to (X2, Y2) without its last one: one pixel per step along
// the longer axis, each the nearest to the exact line (an exact half to the smaller coordinate,
// so that the line and its reverse differ only in their ends).
// Colours are 0x00BBGGRR. With Gap set, every second pixel (from the second on) takes the gap
// colour: a dotted line on an opaque background. Pixels outside the picture are left out; the
// work is bounded by the picture, however far the ends lie outside it.
void RasterLine(const TRasterPicture& Picture, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                uint32_t Ink, const uint32_t* Gap);

// Fills the rectangle of the columns Left to Right - 1 and the rows Top to Bottom - 1, as far as
// it lies inside the picture, with the colour 0x00BBGGRR.
void RasterFill(const TRasterPicture& Picture, int32_t Left, int32_t Top, int32_t Right,
                int32_t Bottom, uint32_t Colour);
