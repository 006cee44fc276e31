#include "scene/ColorDifference.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double DegToRad = std::numbers::pi / 180;

// Hue in degrees, 0 <= h < 360; a colour without chroma gets 0, as CIEDE2000 asks.
double HueDegrees(double b, double a) {
    if (a == 0 && b == 0)
        return 0;
    const double h = std::atan2(b, a) / DegToRad;
    const double turned = h < 0 ? h + 360 : h;
    return turned >= 360 ? 0 : turned;
}

// sqrt(C^7 / (C^7 + 25^7)), on which both G and R_C build.
double Chroma7Weight(double c) {
    const double c7 = std::pow(c, 7);
    return std::sqrt(c7 / (c7 + std::pow(25.0, 7)));
}

} // namespace

double DeltaE2000(const TLab& a, const TLab& b) {
    // G stretches a* near the grey axis, where the plain a* makes differences look too small.
    const double meanC = (std::hypot(a.A, a.B) + std::hypot(b.A, b.B)) / 2;
    const double g = 0.5 * (1 - Chroma7Weight(meanC));
    const double a1 = (1 + g) * a.A, a2 = (1 + g) * b.A;
    const double c1 = std::hypot(a1, a.B), c2 = std::hypot(a2, b.B);
    const double h1 = HueDegrees(a.B, a1), h2 = HueDegrees(b.B, a2);

    // With one chroma zero the hue means nothing: Δh is 0 and the mean hue is the plain sum.
    const bool bothChromatic = c1 * c2 != 0;
    double dh = 0;
    if (bothChromatic) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    double meanH = h1 + h2;
    if (bothChromatic) {
        if (std::abs(h1 - h2) <= 180)
            meanH /= 2;
        else
            meanH = meanH < 360 ? (meanH + 360) / 2 : (meanH - 360) / 2;
    }

    const double dL = b.L - a.L;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 * DegToRad);

    const double meanL = (a.L + b.L) / 2;
    const double meanCp = (c1 + c2) / 2;
    const double t =
        1 - 0.17 * std::cos((meanH - 30) * DegToRad) + 0.24 * std::cos(2 * meanH * DegToRad) +
        0.32 * std::cos((3 * meanH + 6) * DegToRad) - 0.20 * std::cos((4 * meanH - 63) * DegToRad);
    const double l50 = (meanL - 50) * (meanL - 50);
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * meanCp;
    const double sH = 1 + 0.015 * meanCp * t;
    // The rotation term, which bends the ellipses in the blue region.
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rT = -2 * Chroma7Weight(meanCp) * std::sin(2 * dTheta * DegToRad);

    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double DeltaEOk(const TRGB8& a, const TRGB8& b) {
    const TOklab p = RGBToOklab(a.R, a.G, a.B), q = RGBToOklab(b.R, b.G, b.B);
    return std::sqrt((p.L - q.L) * (p.L - q.L) + (p.A - q.A) * (p.A - q.A) +
                     (p.B - q.B) * (p.B - q.B));
}

double RelativeLuminance(int r, int g, int b) {
    // WCAG 2.0 printed the knee as 0.03928; for 8-bit codes both give the same curve.
    return 0.2126 * SRGBToLinear(r) + 0.7152 * SRGBToLinear(g) + 0.0722 * SRGBToLinear(b);
}

double ContrastRatio(const TRGB8& a, const TRGB8& b) {
    const double la = RelativeLuminance(a.R, a.G, a.B), lb = RelativeLuminance(b.R, b.G, b.B);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TContrastLevels ContrastLevels(double ratio) {
    return {ratio >= 4.5, ratio >= 7, ratio >= 3, ratio >= 4.5};
}
