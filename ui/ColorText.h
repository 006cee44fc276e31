// The current colour as text: the hex code that goes to the clipboard and the swatch's tooltip.
#pragma once

#include "scene/ColorSpaces.h"

#include <QString>

// "#RRGGBB", upper-case.
QString HexText(TPackedColor Rgb);

// Hex code, RGB, HSL on the 0..240 scale, HSL and HSV as degrees and percent, CIE L*a*b* and
// OKLCH, one per line.
QString SwatchToolTip(TPackedColor Rgb, TPackedColor Hsl);
