#include "ui/ColorText.h"

#include "geometry/Numbers.h"
#include "scene/ColorScience.h"

#include <cmath>

namespace {

// Ties to even, as everywhere in the program.
double RoundedTo(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(v * scale) / scale;
}

// A value that rounds to zero shows no minus sign.
QString Fixed(double v, int decimals) {
    const double rounded = RoundedTo(v, decimals);
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

// A hue that rounds up to a full turn shows as 0. A grey has no hue and shows a dash; only the HSL
// lines keep one, the hue slider's, which stays where it was when the saturation went to zero.
QString HueText(const std::optional<double>& hue, int decimals) {
    if (!hue)
        return QStringLiteral("–");
    const double rounded = RoundedTo(*hue, decimals);
    return Fixed(rounded >= 360 ? rounded - 360 : rounded, decimals) + QStringLiteral("°");
}

// HSV, L*a*b* and OKLCH, each line led by a newline. Decimal points, since commas part the values.
QString ModelLines(TPackedColor Rgb) {
    const int r = ColorByte(Rgb, 0), g = ColorByte(Rgb, 1), b = ColorByte(Rgb, 2);
    const THSV hsv = RGBToHSV(r, g, b);
    const TLab lab = RGBToLab(r, g, b);
    const TOklch lch = RGBToOklch(r, g, b);
    return QStringLiteral("\nHSV: %1, %2 %, %3 %\nL*a*b*: %4, %5, %6\nOKLCH: %7 %, %8, %9")
        .arg(HueText(hsv.Hue, 0))
        .arg(RoundToInt(hsv.Saturation * 100))
        .arg(RoundToInt(hsv.Value * 100))
        .arg(Fixed(lab.L, 1))
        .arg(Fixed(lab.A, 1))
        .arg(Fixed(lab.B, 1))
        .arg(Fixed(lch.L * 100, 1))
        .arg(Fixed(lch.C, 3))
        .arg(HueText(lch.Hue, 1));
}

} // namespace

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
               .arg(RoundToInt(l * 100.0 / 240)) +
           ModelLines(Rgb);
}
