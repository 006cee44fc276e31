// An 8-bit sRGB colour in other models for the readouts: HSV, CIE L*a*b* (D65 white), Oklab and
// OKLCH, with the published constants.
#pragma once

#include <optional>

// A grey (r = g = b) has no hue: its Hue is empty in HSV, where the angle would divide by a zero
// chroma, and in OKLCH, where it would be the rounding noise of the published constants.

struct THSV {
    std::optional<double> Hue; // degrees, 0 <= Hue < 360
    double Saturation, Value;  // 0..1
};

struct TLab {
    double L, A, B; // L 0..100
};

struct TOklab {
    double L, A, B; // L 0..1
};

struct TOklch {
    double L;                  // 0..1
    double C;                  // exactly 0 for a grey
    std::optional<double> Hue; // degrees, 0 <= Hue < 360
};

// The sRGB transfer curve, from an 8-bit code (0..255) to linear light (0..1).
double SRGBToLinear(int c);

// r, g, b in 0..255.
THSV RGBToHSV(int r, int g, int b);
TLab RGBToLab(int r, int g, int b);
// Straight from the published matrices: a grey keeps A and B of the order of 1e-8.
TOklab RGBToOklab(int r, int g, int b);
TOklch RGBToOklch(int r, int g, int b);
