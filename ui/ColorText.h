// The current colour as text: the hex code that goes to the clipboard and the swatch's tooltip.
#pragma once

#include "scene/ColorSpaces.h"

#include <QString>
#include <optional>

// "#RRGGBB", upper-case.
QString HexText(TPackedColor Rgb);

// Hex code, RGB, the nearest CSS colour name by ΔE 2000, HSL on the 0..240 scale, HSL and HSV as
// degrees and percent, CIE L*a*b* and OKLCH, one per line; with a reference, its hex code, the
// colour differences ΔE 2000 and ΔE OK and the contrast ratio with the WCAG levels it passes; last,
// an alpha the paste ignored. The lines of decimals are written as German readers write numbers;
// hex, RGB and HSL as CSS does.
QString SwatchToolTip(TPackedColor Rgb, TPackedColor Hsl,
                      std::optional<TPackedColor> Reference = std::nullopt,
                      std::optional<double> IgnoredAlpha = std::nullopt);

// "#CURRENT #REFERENCE ΔE00 n.nn".
QString ComparisonLine(TPackedColor Current, TPackedColor Reference);
