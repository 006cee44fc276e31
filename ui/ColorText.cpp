#include "ui/ColorText.h"

#include "geometry/Numbers.h"
#include "scene/ColorDifference.h"
#include "scene/ColorScience.h"
#include "ui/NearestColorName.h"

#include <QStringList>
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

// As a German reader writes it, with a decimal comma.
QString German(double v, int decimals) {
    return Fixed(v, decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A hue that rounds up to a full turn shows as 0. A grey has no hue and shows a dash; only the HSL
// lines keep one, the hue slider's, which stays where it was when the saturation went to zero.
QString HueText(const std::optional<double>& hue, int decimals) {
    if (!hue)
        return QStringLiteral("–");
    const double rounded = RoundedTo(*hue, decimals);
    return German(rounded >= 360 ? rounded - 360 : rounded, decimals) + QStringLiteral("°");
}

// HSV, L*a*b* and OKLCH, each line led by a newline: decimal commas, so semicolons part the
// values.
QString ModelLines(TPackedColor Rgb) {
    const int r = ColorByte(Rgb, 0), g = ColorByte(Rgb, 1), b = ColorByte(Rgb, 2);
    const THSV hsv = RGBToHSV(r, g, b);
    const TLab lab = RGBToLab(r, g, b);
    const TOklch lch = RGBToOklch(r, g, b);
    return QStringLiteral("\nHSV: %1; %2 %; %3 %\nL*a*b*: %4; %5; %6\nOKLCH: %7 %; %8; %9")
        .arg(HueText(hsv.Hue, 0))
        .arg(RoundToInt(hsv.Saturation * 100))
        .arg(RoundToInt(hsv.Value * 100))
        .arg(German(lab.L, 1))
        .arg(German(lab.A, 1))
        .arg(German(lab.B, 1))
        .arg(German(lch.L * 100, 1))
        .arg(German(lch.C, 3))
        .arg(HueText(lch.Hue, 1));
}

// The nearest CSS colour, led by a newline; the colour itself is named plainly.
QString NameLine(TPackedColor Rgb) {
    const TNearestName nearest = NearestCssName(Rgb);
    const QString names = QString::fromStdString(nearest.Names);
    if (nearest.DeltaE2000 == 0)
        return QStringLiteral("\nName: %1").arg(names);
    return QStringLiteral("\nähnlich: %1 (ΔE 2000 %2)").arg(names, German(nearest.DeltaE2000, 2));
}

TRGB8 Bytes(TPackedColor Rgb) {
    return {ColorByte(Rgb, 0), ColorByte(Rgb, 1), ColorByte(Rgb, 2)};
}

double DeltaE2000Of(TPackedColor A, TPackedColor B) {
    const TRGB8 a = Bytes(A), b = Bytes(B);
    return DeltaE2000(RGBToLab(a.R, a.G, a.B), RGBToLab(b.R, b.G, b.B));
}

// The reference and how the current colour compares with it, each line led by a newline.
QString ComparisonLines(TPackedColor Rgb, TPackedColor Reference) {
    const double contrast = ContrastRatio(Bytes(Rgb), Bytes(Reference));
    const TContrastLevels levels = ContrastLevels(contrast);
    QStringList passed;
    for (const auto& [pass, name] : {std::pair{levels.NormalAA, "AA"},
                                     {levels.NormalAAA, "AAA"},
                                     {levels.LargeAA, "AA groß"},
                                     {levels.LargeAAA, "AAA groß"}})
        if (pass)
            passed << QString::fromUtf8(name);
    return QStringLiteral("\nReferenz: %1\nΔE 2000: %2\nΔE OK: %3\nKontrast: %4 : 1%5")
        .arg(HexText(Reference))
        .arg(German(DeltaE2000Of(Rgb, Reference), 2))
        .arg(German(DeltaEOk(Bytes(Rgb), Bytes(Reference)), 3))
        .arg(German(contrast, 2))
        .arg(passed.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(passed.join(", ")));
}

} // namespace

QString HexText(TPackedColor Rgb) {
    return QStringLiteral("#%1%2%3")
        .arg(ColorByte(Rgb, 0), 2, 16, QLatin1Char('0'))
        .arg(ColorByte(Rgb, 1), 2, 16, QLatin1Char('0'))
        .arg(ColorByte(Rgb, 2), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString SwatchToolTip(TPackedColor Rgb, TPackedColor Hsl, std::optional<TPackedColor> Reference,
                      std::optional<double> IgnoredAlpha) {
    const int h = ColorByte(Hsl, 0), s = ColorByte(Hsl, 1), l = ColorByte(Hsl, 2);
    // A hue of 240 is a full turn, red again.
    const int degrees = RoundToInt(h * 360.0 / 240) % 360;
    return QStringLiteral("%1\nRGB: %2, %3, %4")
               .arg(HexText(Rgb))
               .arg(ColorByte(Rgb, 0))
               .arg(ColorByte(Rgb, 1))
               .arg(ColorByte(Rgb, 2)) +
           NameLine(Rgb) +
           QStringLiteral("\nHSL (0–240): %1, %2, %3\nHSL: %4°, %5 %, %6 %")
               .arg(h)
               .arg(s)
               .arg(l)
               .arg(degrees)
               .arg(RoundToInt(s * 100.0 / 240))
               .arg(RoundToInt(l * 100.0 / 240)) +
           ModelLines(Rgb) + (Reference ? ComparisonLines(Rgb, *Reference) : QString()) +
           (IgnoredAlpha ? QStringLiteral("\nAlpha beim Einfügen ignoriert (%1 %)")
                               .arg(RoundToInt(*IgnoredAlpha * 100))
                         : QString());
}

QString ComparisonLine(TPackedColor Current, TPackedColor Reference) {
    return QStringLiteral("%1 %2 ΔE00 %3")
        .arg(HexText(Current), HexText(Reference), Fixed(DeltaE2000Of(Current, Reference), 2));
}
