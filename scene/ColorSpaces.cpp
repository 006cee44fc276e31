/*
 * Converts colours between RGB and HSL and turns cube points into RGB bytes. The packed
 * conversions divide bytes by their full scale, run the real-valued forms on the fractions and
 * round back through RoundScaled. PosToRGB stands apart and works on coordinates directly.
 */
#include "scene/ColorSpaces.h"

#include "geometry/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The conversions carry their intermediate results with a 64-bit mantissa (long double) and
// store each named value as a double. At exact half steps this decides the rounding: a grey of
// lightness 88 becomes 93, where plain double arithmetic would land on 94.

namespace {

using Ext = long double;
static_assert(std::numeric_limits<Ext>::digits == 64,
              "the conversions round as with a 64-bit mantissa, which long double must carry");

// One channel as a function of hue: it climbs from m1 to m2 over the first sixth of a turn, holds
// m2 up to a half, falls back by two thirds and then stays at m1. One wrap suffices, as callers
// shift a hue in 0..1 by at most a third.
double HueToChannel(double h, double m1, double m2) {
    if (h < 0)
        h = h + 1;
    if (h > 1)
        h = h - 1;
    const Ext low = m1, rise = Ext(m2) - m1;
    if (h < 1.0L / 6)
        return double(low + (rise * h) * 6);
    if (h < 1.0L / 2)
        return m2;
    if (h < 2.0L / 3)
        return double(low + (rise * (2.0L / 3 - h)) * 6);
    return m1;
}

// The product is exact, since 53 bits times a scale of 8 bits fit in 64, so a value just under a
// half step stays under it. Exact ties go to even in the default rounding mode.
int RoundScaled(double v, int scale) {
    return int(std::nearbyintl(Ext(v) * scale));
}

} // namespace

void HSLToRGB(double H, double S, double L, double& R, double& G, double& B) {
    if (S == 0) {
        R = G = B = L;
        return;
    }
    const Ext h = H, s = S, l = L;
    // m2 is the largest channel and m1 the smallest, with L midway: S = 1, L = 0.5 gives 1 and 0.
    const double m2 = L < 0.5 ? double((1 + s) * l) : double((l + s) - l * s);
    const double m1 = double(2 * l - m2);
    R = HueToChannel(double(h + 1.0L / 3), m1, m2);
    G = HueToChannel(H, m1, m2);
    B = HueToChannel(double(h - 1.0L / 3), m1, m2);
}

void RGBToHSL(double R, double G, double B, double& H, double& S, double& L) {
    const double mx = std::max({R, G, B});
    const double mn = std::min({R, G, B});
    const Ext r = R, g = G, b = B, sum = Ext(mx) + mn;
    L = double(sum / 2);
    // Greys leave here, before d = 0 or, for black and white, a zero sum or 2 - sum could become a
    // divisor.
    if (mn == mx) {
        S = 0;
        H = 0;
        return;
    }
    const double d = double(Ext(mx) - mn);
    if (L < 0.5)
        S = double(d / sum);
    else
        S = double(d / (2 - sum));
    if (R == mx)
        H = double((g - b) / d);
    else if (G == mx)
        H = double((b - r) / d + 2);
    else
        H = double((r - g) / d + 4);
    H = double(Ext(H) / 6);
    // Only the red sector can go negative: (1, 0, 0.5) gives -0.5 / 6, which becomes about 0.917.
    if (H < 0)
        H = double(Ext(H) + 1);
}

TPackedColor HSLToRGBColor(TPackedColor hsl) {
    double R, G, B;
    HSLToRGB(double(ColorByte(hsl, 0) / 240.0L), double(ColorByte(hsl, 1) / 240.0L),
             double(ColorByte(hsl, 2) / 240.0L), R, G, B);
    return PackColor(RoundScaled(R, 255), RoundScaled(G, 255), RoundScaled(B, 255));
}

TPackedColor RGBToHSLColor(TPackedColor rgb) {
    double H, S, L;
    RGBToHSL(double(ColorByte(rgb, 0) / 255.0L), double(ColorByte(rgb, 1) / 255.0L),
             double(ColorByte(rgb, 2) / 255.0L), H, S, L);
    return PackColor(RoundScaled(H, 240), RoundScaled(S, 240), RoundScaled(L, 240));
}

bool PosToRGB(const TVect& P, TPackedColor& C) {
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const int32_t v = RoundToInt(P[i] + 128);
        // A non-finite coordinate lies outside, although a NaN rounds to 0.
        inside = inside && std::isfinite(P[i]) && v >= 0 && v <= 255;
        // Bytes are written even when the point is outside: a coordinate of 130 rounds to 258 and
        // is stored as 255.
        SetColorByte(C, i, std::clamp(v, 0, 255));
    }
    return inside;
}
