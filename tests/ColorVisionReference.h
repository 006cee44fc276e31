// The simulations worked out in plain doubles from the published matrices (Machado, Oliveira and
// Fernandes 2009, severity 1.0) and Rec. 709's luminance, to check the program's tables against.
#pragma once

#include "scene/ColorSpaces.h"

#include <cmath>

namespace ColorVisionReference {

// In the order Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia.
inline const double Matrices[5][3][3] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{0.152286, 1.052583, -0.204868},
     {0.114503, 0.786281, 0.099216},
     {-0.003882, -0.048116, 1.051998}},
    {{0.367322, 0.860646, -0.227968},
     {0.280085, 0.672501, 0.047413},
     {-0.011820, 0.042940, 0.968881}},
    {{1.255528, -0.076749, -0.178779},
     {-0.078411, 0.930809, 0.147602},
     {0.004733, 0.691367, 0.303900}},
    {{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}},
};

inline double ToLinear(int Byte) {
    const double v = Byte / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

inline int ToByte(double Linear) {
    const double l = std::fmin(1.0, std::fmax(0.0, Linear));
    const double v = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return int(std::lround(v * 255));
}

inline TPackedColor Simulated(int Vision, TPackedColor Rgb) {
    const double lin[3] = {ToLinear(ColorByte(Rgb, 0)), ToLinear(ColorByte(Rgb, 1)),
                           ToLinear(ColorByte(Rgb, 2))};
    const auto& m = Matrices[Vision];
    int out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = ToByte(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2]);
    return PackColor(out[0], out[1], out[2]);
}

// At most one level apart in every channel.
inline bool WithinALevel(TPackedColor A, TPackedColor B) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(ColorByte(A, c) - ColorByte(B, c)) > 1)
            return false;
    return true;
}

} // namespace ColorVisionReference
