// The current colour as RGB and as HSL (0..240 scale) in packed form, the conversions between
// them, and the step from a cube point back to an RGB colour.
#pragma once

#include "geometry/Matrix.h"

#include <cstdint>

// Four bytes: R, G, B (or H, S, L on 0..240), then 0. As a number 0x00BBGGRR.
using TPackedColor = uint32_t;

inline int ColorByte(TPackedColor c, int i) {
    return int((c >> (8 * i)) & 0xFF);
}
inline void SetColorByte(TPackedColor& c, int i, int value) {
    c = (c & ~(0xFFu << (8 * i))) | (uint32_t(value & 0xFF) << (8 * i));
}
inline TPackedColor PackColor(int b0, int b1, int b2) {
    return uint32_t(b0 & 0xFF) | uint32_t(b1 & 0xFF) << 8 | uint32_t(b2 & 0xFF) << 16;
}

// Real-valued forms: every component in 0..1, the hue as a fraction of a full turn.
void HSLToRGB(double H, double S, double L, double& R, double& G, double& B);
void RGBToHSL(double R, double G, double B, double& H, double& S, double& L);

TPackedColor HSLToRGBColor(TPackedColor hsl);
TPackedColor RGBToHSLColor(TPackedColor rgb);

// Writes the colour of the nearest cube point into bytes 0..2 of C (byte 3 untouched) and says
// whether all three rounded coordinates lie inside the cube.
bool PosToRGB(const TVect& P, TPackedColor& C);
