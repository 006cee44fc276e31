// The current colour as text: the hex code that goes to the clipboard and the swatch's tooltip.
#pragma once

#include "scene/ColorSpaces.h"

#include <QString>

// "#RRGGBB", upper-case.
QString HexText(TPackedColor Rgb);

// Hex code, RGB, HSL on the 0..240 scale and HSL as degrees and percent, one per line.
QString SwatchToolTip(TPackedColor Rgb, TPackedColor Hsl);
