// The 32-bit image a painter paints on, for writing into it directly. The toolkit's own drawing of
// an image blends it span by span on worker threads, which for the parts of the picture a mouse
// move changes costs as much again as drawing those parts; plain row copies cost a fraction.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <optional>

struct TPainterImage {
    // The painter's image memory itself, not a copy: what is written here is on the screen once
    // the toolkit flushes the paint.
    QImage Pixels;
    // Where the painter's origin lies in it, and its pixels per unit of the painter.
    QPoint Origin;
    int Ratio = 1;
    // The pixels the toolkit lets the painter touch (the widget's visible part); empty for all.
    QRegion Clip;

    // The pixels under a region of the painter's coordinates that the painter may touch.
    QRegion Area(const QRegion& Region) const;
};

// Where the painter maps its coordinates to a 32-bit image by the whole number Ratio and a
// whole-pixel offset, and has no clip of its own: that image; elsewhere nothing.
std::optional<TPainterImage> PainterImageOf(QPainter& Painter, qreal Ratio);
