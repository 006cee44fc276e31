// The 148 colour names of CSS (the 147 of SVG and "rebeccapurple").
#pragma once

#include "ui/PastedColor.h"

#include <cstdint>
#include <span>
#include <string_view>

struct TCssColorName {
    std::string_view Name;
    uint32_t Rgb; // 0xRRGGBB, as the colour module lists them
};

// All of them, in alphabetical order; some colours have two names.
std::span<const TCssColorName> CssColorNames();

// The colour of a lower-case name, or none.
std::optional<TPastedColor> CssColorNamed(std::string_view Name);
