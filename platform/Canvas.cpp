#include "platform/Canvas.h"

#include "platform/Raster.h"

#include <QFontMetrics>
#include <QPainter>
#include <optional>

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
}

// The part Area of the target as bytes, for the formats whose thin lines and rectangles are drawn
// by our own code; its first pixel is Area's top left one.
std::optional<TRasterPicture> RasterOf(QImage& Image, const QRect& Area) {
    int bytes = 0;
    if (Image.format() == QImage::Format_BGR888)
        bytes = 3;
    else if (Image.format() == QImage::Format_RGB32)
        bytes = 4;
    else
        return std::nullopt;
    if (Area.isEmpty())
        return TRasterPicture{};
    return TRasterPicture{Image.bits() + Area.top() * Image.bytesPerLine() + Area.left() * bytes,
                          Image.bytesPerLine(), Area.width(), Area.height(), bytes};
}

} // namespace

TCanvas::TCanvas(QImage* Target) : Image(Target) {
    Font.setFamily(QStringLiteral("Arial"));
    Font.setPixelSize(11);
}

QColor TCanvas::ToQColor(TColor Color) {
    return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
}

void TCanvas::MoveTo(int X, int Y) {
    PenPos = QPoint(X, Y);
}

void TCanvas::LineTo(int X, int Y) {
    const QPoint from = PenPos;
    PenPos = QPoint(X, Y);
    if (!Ready() || Pen.Style == TPenStyle::Clear)
        return;
    const QRect area = DrawArea();
    const auto raster = RasterOf(*Image, area);
    if (raster && Pen.Width == 1) {
        // A line's pixels depend only on where its ends lie relative to each other, so the part
        // gets what a line over the whole picture would draw there.
        const QPoint a = from - area.topLeft(), b = PenPos - area.topLeft();
        RasterLine(*raster, a.x(), a.y(), b.x(), b.y(), Pen.Color,
                   Pen.Style == TPenStyle::Dot ? &BrushColor : nullptr);
    } else {
        QPainter painter(Image);
        painter.setClipRect(area);
        SetUpPen(painter, Pen, BrushColor);
        painter.drawLine(from, PenPos);
    }
}

void TCanvas::FillRect(const QRect& R, TColor Color) {
    if (!Ready())
        return;
    const QRect area = DrawArea() & R;
    if (const auto raster = RasterOf(*Image, area)) {
        RasterFill(*raster, 0, 0, area.width(), area.height(), Color);
    } else {
        QPainter painter(Image);
        painter.fillRect(area, ToQColor(Color));
    }
}

QRect TCanvas::TextOut(int X, int Y, const QString& Text) {
    if (!Ready())
        return QRect();
    const QImage& label = TextImage(Text);
    const QRect box = TextBox(X, Y, TextAlign, Text);
    if (const QRect area = DrawArea() & box; !area.isEmpty()) {
        QPainter painter(Image);
        painter.drawImage(area.topLeft(), label, area.translated(-box.topLeft()));
    }
    return box;
}

QRect TCanvas::TextBox(int X, int Y, int Align, const QString& Text) {
    const QSize size = TextImage(Text).size();
    int left = X;
    if ((Align & TA_CENTER) == TA_CENTER)
        left = X - size.width() / 2;
    else if (Align & TA_RIGHT)
        left = X - size.width();
    const int top = (Align & TA_BOTTOM) ? Y - size.height() : Y;
    return QRect(QPoint(left, top), size);
}

const QImage& TCanvas::TextImage(const QString& Text) {
    for (const TTextImage& known : TextImages)
        if (known.Text == Text && known.Font == Font && known.Background == BrushColor)
            return known.Image;
    // The frame draws the same few captions again and again; a new font or window makes others.
    if (TextImages.size() >= 16)
        TextImages.clear();
    const QFontMetrics metrics(Font);
    QImage image(metrics.horizontalAdvance(Text), metrics.height(), QImage::Format_RGB32);
    image.fill(ToQColor(BrushColor));
    {
        QPainter painter(&image);
        painter.setFont(Font);
        painter.setPen(ToQColor(clBlack));
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
    }
    TextImages.push_back({Text, Font, BrushColor, std::move(image)});
    return TextImages.back().Image;
}
