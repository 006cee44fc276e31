// Paints the overlays with a painter whose coordinates are the box's device pixels: the dots
// drawn over what lies under them, the ticks inverting it (not-xor with silver turns each colour
// channel c into c xor 0x3F). The painter must be clipped to the part whose picture it has just
// put down, or a tick would invert pixels twice.
#pragma once

#include "render/OverlayShapes.h"

#include <QPainter>

void PaintOverlays(QPainter& Painter, const TOverlays& Overlays);
