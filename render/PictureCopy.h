// Copies part of the 24-bit picture (bytes B, G, R) into a 32-bit image (0xFFRRGGBB), row by row
// with a converter of our own: the toolkit's conversion of 24-bit images is slow.
#pragma once

#include "render/PixelKernels.h"

#include <QImage>
#include <QRect>

// Copies the rectangle R of Source into Target, each pixel moved by Offset; only what lies
// inside both images is copied.
void CopyPictureToScreen(const QImage& Source, QImage& Target, const QRect& R, QPoint Offset = {},
                         TRowConverter ConvertRow = FastestPixelKernels().ConvertRow);
