#include "scene/ColorVision.h"

#include <algorithm>
#include <cmath>

namespace {

using TMatrix3 = double[3][3];

// The published matrices for severity 1.0; the last row set is Rec. 709's luminance.
const TMatrix3 Matrices[ColorVisionCount] = {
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

const char* const MenuTexts[ColorVisionCount] = {
    "Normales Farbsehen", "Protanopie (ohne Rotzapfen)", "Deuteranopie (ohne Grünzapfen)",
    "Tritanopie (ohne Blauzapfen)", "Achromatopsie (ohne Farben)"};
const char* const Names[ColorVisionCount] = {"", "Protanopie", "Deuteranopie", "Tritanopie",
                                             "Achromatopsie"};

double Decode(double V) {
    return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
}

double Encode(double L) {
    return L <= 0.0031308 ? 12.92 * L : 1.055 * std::pow(L, 1 / 2.4) - 0.055;
}

} // namespace

const char* ColorVisionMenuText(TColorVision Vision) {
    return MenuTexts[int(Vision)];
}

const char* ColorVisionName(TColorVision Vision) {
    return Names[int(Vision)];
}

TColorVision NextColorVision(TColorVision Vision) {
    return TColorVision((int(Vision) + 1) % ColorVisionCount);
}

TColorVisionTable::TColorVisionTable(TColorVision Vision) {
    const TMatrix3& m = Matrices[int(Vision)];
    const double top = LinearSteps - 1;
    for (int v = 0; v < 256; ++v) {
        const double linear = Decode(v / 255.0);
        for (int out = 0; out < 3; ++out)
            for (int in = 0; in < 3; ++in)
                Part[out][in][v] = int32_t(std::lround(m[out][in] * linear * top));
    }
    for (int i = 0; i < LinearSteps; ++i)
        Encoded[size_t(i)] = uint8_t(std::lround(255 * Encode(i / top)));
}

uint8_t TColorVisionTable::Channel(int Out, int R, int G, int B) const {
    const int32_t sum = Part[Out][0][R] + Part[Out][1][G] + Part[Out][2][B];
    return Encoded[size_t(std::clamp(sum, 0, LinearSteps - 1))];
}

TPackedColor TColorVisionTable::Simulate(TPackedColor Rgb) const {
    const int r = ColorByte(Rgb, 0), g = ColorByte(Rgb, 1), b = ColorByte(Rgb, 2);
    return PackColor(Channel(0, r, g, b), Channel(1, r, g, b), Channel(2, r, g, b));
}

void TColorVisionTable::ConvertRow(const uint8_t* Source, uint32_t* Target, int32_t Count) const {
    for (int32_t i = 0; i < Count; ++i, Source += 3) {
        const int b = Source[0], g = Source[1], r = Source[2];
        Target[i] = 0xFF000000u | uint32_t(Channel(0, r, g, b)) << 16 |
                    uint32_t(Channel(1, r, g, b)) << 8 | Channel(2, r, g, b);
    }
}

const TColorVisionTable& ColorVisionTableOf(TColorVision Vision) {
    static const std::array<TColorVisionTable, ColorVisionCount> tables = [] {
        return std::array<TColorVisionTable, ColorVisionCount>{
            TColorVisionTable(TColorVision::Normal), TColorVisionTable(TColorVision::Protanopia),
            TColorVisionTable(TColorVision::Deuteranopia),
            TColorVisionTable(TColorVision::Tritanopia),
            TColorVisionTable(TColorVision::Achromatopsia)};
    }();
    return tables[size_t(Vision)];
}
