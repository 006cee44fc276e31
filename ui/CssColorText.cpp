#include "ui/CssColorText.h"

#include "scene/CssHsl.h"

#include <charconv>

namespace {

// Enough for every byte colour, as the test over all of them shows.
constexpr int MostDecimals = 1;

// Writes V in fixed notation, without trailing zeros or point, and returns the end and the number
// the text reads as.
char* Written(double V, int Decimals, char* To, double& Read) {
    char* end = std::to_chars(To, To + 24, V, std::chars_format::fixed, Decimals).ptr;
    if (Decimals > 0) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    std::from_chars(To, end, Read);
    return end;
}

char* Append(char* To, const char* Text) {
    while (*Text)
        *To++ = *Text++;
    return To;
}

} // namespace

std::string CssRgbText(TPackedColor Rgb) {
    return "rgb(" + std::to_string(ColorByte(Rgb, 0)) + ", " + std::to_string(ColorByte(Rgb, 1)) +
           ", " + std::to_string(ColorByte(Rgb, 2)) + ")";
}

std::string CssHslText(TPackedColor Rgb) {
    const TCssHsl hsl = RGBToCssHsl(Rgb);
    char text[96];
    for (int decimals = 0;; ++decimals) {
        double h, s, l;
        char* end = Written(hsl.Hue, decimals, Append(text, "hsl("), h);
        if (h >= 360) { // a full turn is red again
            end = Append(text + 4, "0");
            h = 0;
        }
        end = Written(hsl.Saturation, decimals, Append(end, ", "), s);
        end = Written(hsl.Lightness, decimals, Append(end, "%, "), l);
        end = Append(end, "%)");
        if (decimals == MostDecimals || CssHslToRGB({h, s, l}) == Rgb)
            return std::string(text, end);
    }
}
