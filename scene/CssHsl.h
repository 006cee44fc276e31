// CSS's hsl(): the hue in degrees, saturation and lightness in percent, to and from 8-bit RGB.
// Unlike the sliders' 0..240 scale it works in doubles throughout, as browsers do.
#pragma once

#include "scene/ColorSpaces.h"

struct TCssHsl {
    double Hue;                   // degrees, any real number; a grey has 0
    double Saturation, Lightness; // 0 to 100
};

// Each channel rounded to the nearest byte, halves up as browsers round.
TPackedColor CssHslToRGB(const TCssHsl& Hsl);
TCssHsl RGBToCssHsl(TPackedColor Rgb);
