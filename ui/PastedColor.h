// A colour pasted as text: "#RRGGBB", "#RGB", "RRGGBB", CSS "rgb(r, g, b)" (numbers 0 to 255 or
// percentages) or "r, g, b"; spaces around the parts are allowed, hex digits in either case.
#pragma once

#include "scene/ColorSpaces.h"

#include <QString>
#include <optional>

// The colour the text names, or none for any other text.
std::optional<TPackedColor> ColorFromText(const QString& Text);
