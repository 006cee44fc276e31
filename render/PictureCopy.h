// Copies part of the 24-bit picture (bytes B, G, R) into a 32-bit image (0xFFRRGGBB), row by row
// with a converter of our own: the toolkit's conversion of 24-bit images is slow.
#pragma once

#include "render/PixelKernels.h"

#include <QImage>
#include <QRegion>
#include <functional>

// A converter of rows as TRowConverter; it may hold what it converts with.
using TRowCopy = std::function<void(const uint8_t* Source, uint32_t* Target, int32_t Count)>;

// Copies the region Area of Source into Target, each pixel moved by Offset; only what lies
// inside both images is copied. The pixels of all its rectangles are shared out at once, in whole
// rows, so that a region of several small parts still keeps the worker threads equally busy.
void CopyPictureToScreen(const QImage& Source, QImage& Target, const QRegion& Area,
                         QPoint Offset = {},
                         const TRowCopy& ConvertRow = FastestPixelKernels().ConvertRow);
