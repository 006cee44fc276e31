/*
 * Converts between HSL in doubles and packed RGB bytes, wrapping the hue and clamping the channels
 * on the way to bytes.
 */
#include "scene/CssHsl.h"

#include <algorithm>
#include <cmath>

namespace {

int ByteOf(double Channel) {
    return int(std::floor(std::clamp(Channel, 0.0, 1.0) * 255 + 0.5));
}

} // namespace

TPackedColor CssHslToRGB(const TCssHsl& Hsl) {
    double hue = std::fmod(Hsl.Hue, 360);
    // std::fmod keeps the sign: -30 stays -30 and becomes 330 here.
    if (hue < 0)
        hue += 360;
    const double s = Hsl.Saturation / 100, l = Hsl.Lightness / 100;
    const double a = s * std::min(l, 1 - l);
    // The piecewise-linear hue ramp of each channel, as the colour module writes it.
    const auto channel = [&](double n) {
        // Pure green, hue 120: k is 4, 0 and 8 for red, green and blue, giving l - a, l + a and l
        // - a, so 0, 1, 0.
        const double k = std::fmod(n + hue / 30, 12);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return PackColor(ByteOf(channel(0)), ByteOf(channel(8)), ByteOf(channel(4)));
}

TCssHsl RGBToCssHsl(TPackedColor Rgb) {
    const double r = ColorByte(Rgb, 0) / 255.0, g = ColorByte(Rgb, 1) / 255.0,
                 b = ColorByte(Rgb, 2) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double l = (high + low) / 2, d = high - low;
    // Greys leave before the divisions by d; for black and white the saturation's divisor would be
    // 0 too.
    if (d == 0)
        return {0, 0, l * 100};
    const double s = d / (1 - std::abs(2 * l - 1));
    const double hue = high == r   ? (g - b) / d + (g < b ? 6 : 0)
                       : high == g ? (b - r) / d + 2
                                   : (r - g) / d + 4;
    return {hue * 60, s * 100, l * 100};
}
