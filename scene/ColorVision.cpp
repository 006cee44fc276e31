/*
 * Simulates colour vision deficiencies by table lookup. The constructor does the floating-point
 * work once: it tabulates each byte's linear value times the matrix entries, and the encoded byte
 * for each sum. SimulatedPixel, shared by Simulate and ConvertRow, then needs only additions and
 * lookups. Matrices, both text lists and the tables of ColorVisionTableOf are indexed by the
 * enumerator's value, so their orders must match.
 */
#include "scene/ColorVision.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
        for (int in = 0; in < 3; ++in) {
            uint64_t lanes = 0;
            // The bias goes in before the cast: -0.227968 at full linear light gives -1867, stored
            // as 181. A negative share would fill the lanes above it with ones.
            for (int out = 0; out < 3; ++out)
                lanes |= uint64_t(std::lround(m[out][in] * linear * top) + PartBias) << (16 * out);
            Part[in][v] = lanes;
        }
    }
    // Index SumBias stands for 0 and SumBias + top for 1; slots outside that range hold the
    // clipped 0 or 255, so lookups need no clamp.
    for (int i = 0; i < SumLimit; ++i)
        Encoded[size_t(i)] =
            uint8_t(std::lround(255 * Encode(std::clamp((i - SumBias) / top, 0.0, 1.0))));
}

// 0x00RRGGBB.
uint32_t TColorVisionTable::SimulatedPixel(int R, int G, int B) const {
    // No lane carries into the next, since sums stay below SumLimit, far under 65536. White under
    // normal vision gives 10239 + 2048 + 2048 = 14335 per lane, less SumBias 8191, which is full
    // light.
    const uint64_t sums = Part[0][R] + Part[1][G] + Part[2][B];
    return uint32_t(Encoded[sums & 0xFFFF]) << 16 | uint32_t(Encoded[(sums >> 16) & 0xFFFF]) << 8 |
           Encoded[(sums >> 32) & 0xFFFF];
}

TPackedColor TColorVisionTable::Simulate(TPackedColor Rgb) const {
    const uint32_t p = SimulatedPixel(ColorByte(Rgb, 0), ColorByte(Rgb, 1), ColorByte(Rgb, 2));
    return PackColor(int(p >> 16) & 0xFF, int(p >> 8) & 0xFF, int(p) & 0xFF);
}

void TColorVisionTable::ConvertRow(const uint8_t* Source, uint32_t* Target, int32_t Count) const {
    // The views lie in runs of one colour (the white around them, the cube's flat faces): eight
    // pixels like the one before take its result. Elsewhere colours change at nearly every pixel,
    // and eight are worked out without a guess which of them repeat.
    constexpr int32_t Run = 8;
    for (int32_t i = 0; i < Count;) {
        // Equality with the same bytes one pixel earlier means that all eight match pixel i - 1,
        // whose result is already in Target. Of 20 equal pixels, 0 to 7 are computed, 8 to 15
        // copied and 16 to 19 computed, as fewer than eight remain.
        if (i > 0 && i + Run <= Count &&
            std::memcmp(Source + 3 * i, Source + 3 * (i - 1), 3 * Run) == 0) {
            std::fill_n(Target + i, Run, Target[i - 1]);
            i += Run;
            continue;
        }
        for (const int32_t end = std::min(i + Run, Count); i < end; ++i) {
            const uint8_t* p = Source + 3 * i;
            Target[i] = 0xFF000000u | SimulatedPixel(p[2], p[1], p[0]);
        }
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
