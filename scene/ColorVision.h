// The colours as people with a colour vision deficiency see them: the dichromacies after
// Machado, Oliveira and Fernandes (2009) at full severity, and no colour at all as the relative
// luminance in grey. Each works on linear sRGB: decoded, a 3 x 3 matrix, clipped to 0..1, encoded.
#pragma once

#include "scene/ColorSpaces.h"

#include <array>
#include <cstdint>

enum class TColorVision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

constexpr int ColorVisionCount = 5;

// The name of the menu's entry, UTF-8: "Normales Farbsehen", "Protanopie (ohne Rotzapfen)", ...
const char* ColorVisionMenuText(TColorVision Vision);
// The short name, ASCII: "Protanopie", ...; empty for normal vision.
const char* ColorVisionName(TColorVision Vision);
// The next in the order of the menu, after the last the first.
TColorVision NextColorVision(TColorVision Vision);

// The simulation as tables, exact to within a level per channel: each byte's linear value
// times each entry of the matrix, in fixed point, and the encoding of the clipped sums. Small
// enough together to stay in the first-level cache while a picture is converted.
class TColorVisionTable {
  public:
    explicit TColorVisionTable(TColorVision Vision);
    // Packed R, G, B in, the simulated colour out.
    TPackedColor Simulate(TPackedColor Rgb) const;
    // Count pixels of bytes blue, green, red into 32-bit pixels 0xFFRRGGBB, simulated.
    void ConvertRow(const uint8_t* Source, uint32_t* Target, int32_t Count) const;

  private:
    // Fine enough that the steepest part of the encoding, near black, moves less than a level
    // between steps.
    static constexpr int LinearSteps = 1 << 13;
    // Every share is raised by PartBias, so that a sum of three, in a 16-bit lane, is never below
    // zero; no entry of the matrices is below -PartBias / LinearSteps, and no row adds up its
    // positive entries to more than 1.3.
    static constexpr int PartBias = LinearSteps / 4;
    static constexpr int SumBias = 3 * PartBias;
    static constexpr int SumLimit = SumBias + LinearSteps * 13 / 10;
    // Part[in][byte]: the shares of channel in (R, G, B) at that byte in the channels R, G, B
    // out, in the lanes 0, 1, 2 of 16 bits: three additions give all three sums.
    uint64_t Part[3][256];
    // The byte for each sum, clipped to 0..1.
    std::array<uint8_t, SumLimit> Encoded;
    uint32_t SimulatedPixel(int R, int G, int B) const;
};

// Built once for each.
const TColorVisionTable& ColorVisionTableOf(TColorVision Vision);
