// The 148 colour names of CSS (the 147 of SVG and "rebeccapurple").
#pragma once

#include "ui/PastedColor.h"

#include <string_view>

// The colour of a lower-case name, or none.
std::optional<TPastedColor> CssColorNamed(std::string_view Name);
