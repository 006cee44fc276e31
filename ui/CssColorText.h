// The current colour as CSS writes it, for the clipboard.
#pragma once

#include "scene/ColorSpaces.h"

#include <string>

// "rgb(r, g, b)".
std::string CssRgbText(TPackedColor Rgb);

// "hsl(h, s%, l%)" with the fewest decimals (the same for all three, trailing zeros left off) at
// which the text names the colour again.
std::string CssHslText(TPackedColor Rgb);
