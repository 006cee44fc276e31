// A colour pasted as text, in the forms people copy from style sheets and colour pickers:
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or "RRGGBB"; rgb() and rgba() with numbers or
// percentages; hsl() and hsla() with a hue in degrees (bare, deg, grad, rad or turn) and
// percentages; both with commas or, as CSS Colour 4 writes them, with spaces and the alpha after
// a slash; one of the 148 CSS colour names in any case; or three whole numbers 0 to 255 parted by
// commas or spaces. Spaces around the text and one semicolon at its end are allowed.
#pragma once

#include "scene/ColorSpaces.h"

#include <optional>
#include <string_view>

struct TPastedColor {
    TPackedColor Rgb;
    double Alpha = 1; // 0 to 1; the program shows no transparency and ignores it
    bool operator==(const TPastedColor&) const = default;
};

// The colour the text (UTF-8) names, or none for any other text.
std::optional<TPastedColor> ColorFromText(std::string_view Text);
