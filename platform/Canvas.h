// A drawing surface over an image with the state the program's line work relies on: pen colour,
// style and width, brush colour, font and text alignment. Lines leave out their last pixel, texts
// stand on an opaque box of the brush colour. Each operation paints into the image at once.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Colours as 0x00BBGGRR, the same packing as the program's colour values.
using TColor = uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

enum class TPenStyle { Solid, Dot, Clear };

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
};

class TCanvas {
  public:
    explicit TCanvas(QImage* Target = nullptr);
    void SetTarget(QImage* Target) { Image = Target; }

    TPen Pen;
    TColor BrushColor = clWhite;
    QFont Font;
    int TextAlign = TA_LEFT | TA_TOP;
    // While set, operations change only the pixels inside it: they give there the same pixels
    // as without it.
    std::optional<QRect> Clip;

    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    void FillRect(const QRect& R, TColor Color);
    // Returns the rectangle the text's box covers.
    QRect TextOut(int X, int Y, const QString& Text);
    // The pixels TextOut would cover with Text placed at X, Y as Align says.
    QRect TextBox(int X, int Y, int Align, const QString& Text);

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
    QPoint PenPos;
    std::vector<TTextImage> TextImages;

    bool Ready() const { return Image && !Image->isNull(); }
    // The pixels the operations may change.
    QRect DrawArea() const { return Clip ? *Clip & Image->rect() : Image->rect(); }
    const QImage& TextImage(const QString& Text);
};
