// A drawing surface with the state the program's line work relies on: pen colour, style, width
// and mode (copy or not-xor), brush colour, font and text alignment. Lines leave out their last
// pixel, texts stand on an opaque box of the brush colour. Each operation paints into the target
// image at once and reports the touched rectangle, so that a widget can repaint just that.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Colours as 0x00BBGGRR, the same packing as the program's colour values.
using TColor = uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

enum class TPenStyle { Solid, Dot, Clear };
enum class TPenMode { Copy, NotXor };

// Text alignment flags: horizontal left 0, right 2, centre 6; vertical top 0, bottom 8.
enum TTextAlign : int {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
};

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::Solid;
    int Width = 1;
    TPenMode Mode = TPenMode::Copy;
};

class TCanvas {
  public:
    using DrawnHandler = std::function<void(const QRect&)>;

    explicit TCanvas(QImage* Target = nullptr, DrawnHandler OnDrawn = {});
    void SetTarget(QImage* Target) { Image = Target; }

    TPen Pen;
    TColor BrushColor = clWhite;
    QFont Font;
    int TextAlign = TA_LEFT | TA_TOP;

    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    // The ellipse inside the rectangle whose right and bottom edges lie outside it.
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void FillRect(const QRect& R, TColor Color);
    void TextOut(int X, int Y, const QString& Text);

    static QColor ToQColor(TColor Color);

  private:
    // A text on its box of the brush colour, drawn once for every later use.
    struct TTextImage {
        QString Text;
        QFont Font;
        TColor Background;
        QImage Image;
    };

    QImage* Image;
    DrawnHandler OnDrawn;
    QPoint PenPos;
    std::vector<TTextImage> TextImages;

    bool Ready() const { return Image && !Image->isNull(); }
    void PaintShape(int X1, int Y1, int X2, int Y2, bool Round);
    void Drawn(const QRect& R) const;
    const QImage& TextImage(const QString& Text);
};
