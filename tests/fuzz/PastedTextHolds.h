// What must hold for any text given to the colour parser, for the fuzzer and for the random-text
// test: it returns (no crash, no undefined behaviour under the sanitizers), an alpha lies in 0..1,
// spaces around the text change nothing, and the colour found reads back from the texts the
// program copies.
#pragma once

#include "ui/CssColorText.h"
#include "ui/PastedColor.h"

#include <string>
#include <string_view>

inline bool PastedTextHolds(std::string_view Text) {
    const std::optional<TPastedColor> colour = ColorFromText(Text);
    if (ColorFromText(" " + std::string(Text) + "\n") != colour)
        return false;
    if (!colour)
        return true;
    if (!(colour->Alpha >= 0 && colour->Alpha <= 1))
        return false;
    for (const std::string& copied : {CssRgbText(colour->Rgb), CssHslText(colour->Rgb)})
        if (ColorFromText(copied) != TPastedColor{colour->Rgb})
            return false;
    return true;
}
