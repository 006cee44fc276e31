#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Paints with the canvas's pen; gaps of a dotted line take the brush colour, as on a canvas
// with an opaque background.
void SetUpPen(QPainter& painter, const TPen& pen, TColor background) {
    if (pen.Style == TPenStyle::Clear) {
        painter.setPen(Qt::NoPen);
        return;
    }
    QPen qpen(TCanvas::ToQColor(pen.Color));
    qpen.setWidth(pen.Width);
    qpen.setCapStyle(Qt::FlatCap); // leaves out the last pixel of a line
    qpen.setJoinStyle(Qt::MiterJoin);
    if (pen.Style == TPenStyle::Dot) {
        qpen.setDashPattern({1, 1});
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(TCanvas::ToQColor(background));
    }
    painter.setPen(qpen);
    if (pen.Mode == TPenMode::NotXor)
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
}

} // namespace

TCanvas::TCanvas(QImage* Target, DrawnHandler OnDrawn)
    : Image(Target), OnDrawn(std::move(OnDrawn)) {
    Font.setFamily(QStringLiteral("Arial"));
    Font.setPixelSize(11);
}

QColor TCanvas::ToQColor(TColor Color) {
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

void TCanvas::Drawn(const QRect& R) const {
    if (OnDrawn)
        OnDrawn(R);
}

void TCanvas::MoveTo(int X, int Y) {
    PenPos = QPoint(X, Y);
}

void TCanvas::LineTo(int X, int Y) {
    const QPoint from = PenPos;
    PenPos = QPoint(X, Y);
    if (!Ready() || Pen.Style == TPenStyle::Clear)
        return;
    {
        QPainter painter(Image);
        SetUpPen(painter, Pen, BrushColor);
        painter.drawLine(from, PenPos);
    }
    const int margin = Pen.Width + 1;
    Drawn(QRect(from, PenPos).normalized().adjusted(-margin, -margin, margin, margin));
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    PaintShape(X1, Y1, X2, Y2, true);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    PaintShape(X1, Y1, X2, Y2, false);
}

void TCanvas::PaintShape(int X1, int Y1, int X2, int Y2, bool Round) {
    if (!Ready())
        return;
    const QRect bounds = QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1)).normalized();
    // A pen runs along the inside of the bounds; without one the brush fills them all.
    const QRect shape = Pen.Style == TPenStyle::Clear ? bounds : bounds.adjusted(0, 0, -1, -1);
    {
        QPainter painter(Image);
        SetUpPen(painter, Pen, BrushColor);
        painter.setBrush(ToQColor(BrushColor));
        if (Round)
            painter.drawEllipse(shape);
        else
            painter.drawRect(shape);
    }
    Drawn(bounds.adjusted(-1, -1, 1, 1));
}

void TCanvas::FillRect(const QRect& R, TColor Color) {
    if (!Ready())
        return;
    {
        QPainter painter(Image);
        painter.fillRect(R, ToQColor(Color));
    }
    Drawn(R);
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
    if (!Ready())
        return;
    const QFontMetrics metrics(Font);
    const int width = metrics.horizontalAdvance(Text);
    const int height = metrics.height();
    int left = X;
    if ((TextAlign & TA_CENTER) == TA_CENTER)
        left = X - width / 2;
    else if (TextAlign & TA_RIGHT)
        left = X - width;
    const int top = (TextAlign & TA_BOTTOM) ? Y - height : Y;
    const QRect box(left, top, width, height);
    {
        QPainter painter(Image);
        painter.fillRect(box, ToQColor(BrushColor));
        painter.setFont(Font);
        painter.setPen(ToQColor(clBlack));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
    }
    Drawn(box);
}
