#include "ui/ColorText.h"

#include "geometry/Numbers.h"

QString HexText(TPackedColor Rgb) {
    return QStringLiteral("#%1%2%3")
        .arg(ColorByte(Rgb, 0), 2, 16, QLatin1Char('0'))
        .arg(ColorByte(Rgb, 1), 2, 16, QLatin1Char('0'))
        .arg(ColorByte(Rgb, 2), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString SwatchToolTip(TPackedColor Rgb, TPackedColor Hsl) {
    const int h = ColorByte(Hsl, 0), s = ColorByte(Hsl, 1), l = ColorByte(Hsl, 2);
    // A hue of 240 is a full turn, red again.
    const int degrees = RoundToInt(h * 360.0 / 240) % 360;
    return QStringLiteral("%1\nRGB: %2, %3, %4\nHSL (0–240): %5, %6, %7\nHSL: %8°, %9 %, %10 %")
        .arg(HexText(Rgb))
        .arg(ColorByte(Rgb, 0))
        .arg(ColorByte(Rgb, 1))
        .arg(ColorByte(Rgb, 2))
        .arg(h)
        .arg(s)
        .arg(l)
        .arg(degrees)
        .arg(RoundToInt(s * 100.0 / 240))
        .arg(RoundToInt(l * 100.0 / 240));
}
