// How far apart two colours are: CIEDE2000 on L*a*b*, the plain distance in Oklab, and the
// WCAG 2.x contrast ratio with the levels it reaches.
#pragma once

#include "scene/ColorScience.h"

struct TRGB8 {
    int R, G, B; // 0..255
};

// CIEDE2000 with kL = kC = kH = 1, as Sharma, Wu and Dalal (2005) give it.
double DeltaE2000(const TLab& a, const TLab& b);
// Euclidean distance in Oklab, L on 0..1: black to white is 1.
double DeltaEOk(const TRGB8& a, const TRGB8& b);

// WCAG 2.x relative luminance, 0 for black to 1 for white.
double RelativeLuminance(int r, int g, int b);
// (lighter + 0.05) / (darker + 0.05), from 1 to 21, whichever colour comes first.
double ContrastRatio(const TRGB8& a, const TRGB8& b);

struct TContrastLevels {
    bool NormalAA, NormalAAA; // text of normal size: 4.5 and 7
    bool LargeAA, LargeAAA;   // large text: 3 and 4.5
};
// Judged on the unrounded ratio, so 4.499 fails AA although it would print as 4.50.
TContrastLevels ContrastLevels(double ratio);
