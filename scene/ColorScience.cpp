#include "scene/ColorScience.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Degrees(double y, double x) {
    const double h = std::atan2(y, x) * (180 / std::numbers::pi);
    // atan2 gives -180..180; a tiny negative angle plus 360 can round to 360 itself.
    const double turned = h < 0 ? h + 360 : h;
    return turned >= 360 ? 0 : turned;
}

} // namespace

double SRGBToLinear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

THSV RGBToHSV(int r, int g, int b) {
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double value = mx / 255.0;
    if (mx == mn)
        return {std::nullopt, 0, value};
    const double d = mx - mn;
    double sector;
    if (mx == r)
        sector = (g - b) / d;
    else if (mx == g)
        sector = (b - r) / d + 2;
    else
        sector = (r - g) / d + 4;
    const double hue = sector < 0 ? sector * 60 + 360 : sector * 60;
    return {hue, d / mx, value};
}

TLab RGBToLab(int r, int g, int b) {
    const double R = SRGBToLinear(r), G = SRGBToLinear(g), B = SRGBToLinear(b);
    // sRGB to XYZ for D65. Xn and Zn are the matrix's row sums, so greys get a* and b* near 0.
    const double X = 0.4124564 * R + 0.3575761 * G + 0.1804375 * B;
    const double Y = 0.2126729 * R + 0.7151522 * G + 0.0721750 * B;
    const double Z = 0.0193339 * R + 0.1191920 * G + 0.9503041 * B;
    constexpr double Xn = 0.95047, Yn = 1.0, Zn = 1.08883;
    constexpr double epsilon = 216.0 / 24389, kappa = 24389.0 / 27;
    const auto f = [](double t) { return t > epsilon ? std::cbrt(t) : (kappa * t + 16) / 116; };
    const double fx = f(X / Xn), fy = f(Y / Yn), fz = f(Z / Zn);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

TOklab RGBToOklab(int r, int g, int b) {
    const double R = SRGBToLinear(r), G = SRGBToLinear(g), B = SRGBToLinear(b);
    // Björn Ottosson's M1 (from linear sRGB) and M2.
    const double l = std::cbrt(0.4122214708 * R + 0.5363325363 * G + 0.0514459929 * B);
    const double m = std::cbrt(0.2119034982 * R + 0.6806995451 * G + 0.1073969566 * B);
    const double s = std::cbrt(0.0883024619 * R + 0.2817188376 * G + 0.6299787005 * B);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

TOklch RGBToOklch(int r, int g, int b) {
    const TOklab lab = RGBToOklab(r, g, b);
    // The rows of M2 for a and b do not quite sum to 0, so a grey would keep a chroma of 1e-8.
    if (r == g && g == b)
        return {lab.L, 0, std::nullopt};
    return {lab.L, std::hypot(lab.A, lab.B), Degrees(lab.B, lab.A)};
}
