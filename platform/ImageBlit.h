// Putting an opaque 32-bit image on the screen as plain row copies. The toolkit's own drawing of an
// image blends it span by span on worker threads, which for the parts of the picture a mouse move
// changes costs as much again as drawing those parts.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

// Copies the parts of Source under Region straight into the image the painter paints on. Region
// is in the painter's coordinates, Source has Ratio device pixels for each of them; Ratio must be
// a whole number, the painter must map its coordinates to the device by Ratio and a whole-pixel
// offset and paint on a 32-bit image. Returns false, having copied nothing, where that is not so.
bool BlitOpaqueImage(QPainter& Painter, const QImage& Source, const QRegion& Region, qreal Ratio);
