// Copies part of the 24-bit picture (bytes B, G, R) into a 32-bit screen image (0xFFRRGGBB),
// row by row with a converter of our own: the toolkit's conversion of 24-bit images is slow.
#pragma once

#include "render/PixelKernels.h"

#include <QImage>
#include <QRect>

// Copies the rectangle R of Source to the same place in Target; R is clipped to both images.
void CopyPictureToScreen(const QImage& Source, QImage& Target, const QRect& R,
                         TRowConverter ConvertRow = FastestPixelKernels().ConvertRow);
