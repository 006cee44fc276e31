#include "render/OverlayPainter.h"

#include <QPen>

namespace {

const QColor Silver(0xC0, 0xC0, 0xC0);

// Lines leave out their last pixel, as the program's line work does everywhere.
QPen SilverPen(int Width) {
    QPen pen(Silver);
    pen.setWidth(Width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void PaintDot(QPainter& Painter, const TDot& Dot) {
    const int32_t x = Dot.Centre.X, y = Dot.Centre.Y, r = Dot.Radius;
    Painter.setPen(SilverPen(1));
    Painter.setBrush(Dot.Dark ? Qt::black : Qt::white);
    // The outline runs along the inside of the square of side 2r about the centre.
    Painter.drawEllipse(QRect(x - r, y - r, 2 * r - 1, 2 * r - 1));
}

} // namespace

void PaintOverlays(QPainter& Painter, const TOverlays& Overlays) {
    PaintDot(Painter, Overlays.Apex);
    Painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    Painter.setPen(SilverPen(Overlays.TickWidth));
    for (const TTick& tick : Overlays.Ticks)
        Painter.drawLine(QPoint(tick.From.X, tick.From.Y), QPoint(tick.To.X, tick.To.Y));
    Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const std::optional<TDot>& mark : {Overlays.FixedMark, Overlays.ColorMark})
        if (mark)
            PaintDot(Painter, *mark);
}
