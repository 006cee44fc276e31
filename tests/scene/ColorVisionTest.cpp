// The simulated colours against the published matrices, worked out here in plain doubles.
#include "scene/ColorVision.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

double ToLinear(int Byte) {
    const double v = Byte / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int ToByte(double Linear) {
    const double l = std::fmin(1.0, std::fmax(0.0, Linear));
    const double v = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return int(std::lround(v * 255));
}

struct TExpected {
    TColorVision Vision;
    double M[3][3];
};

const TExpected Visions[] = {
    {TColorVision::Protanopia,
     {{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
    {TColorVision::Deuteranopia,
     {{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
    {TColorVision::Tritanopia,
     {{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
};

const int Colours[][3] = {
    {255, 0, 0},     {0, 255, 0},     {0, 0, 255},     {255, 255, 0},   {0, 255, 255},
    {255, 0, 255},   {0, 0, 0},       {255, 255, 255}, {128, 128, 128}, {64, 64, 64},
    {200, 200, 200}, {255, 128, 0},   {18, 52, 86},    {173, 216, 230}, {139, 69, 19},
    {1, 2, 3},       {250, 128, 114}, {46, 139, 87},   {75, 0, 130},    {10, 200, 30},
};

void ExpectWithinALevel(TPackedColor Got, const int Want[3], const char* What, const int In[3]) {
    for (int c = 0; c < 3; ++c)
        EXPECT_LE(std::abs(ColorByte(Got, c) - Want[c]), 1)
            << What << " of (" << In[0] << ", " << In[1] << ", " << In[2] << ") channel " << c
            << ": got " << ColorByte(Got, c) << ", want " << Want[c];
}

TEST(ColorVision, DichromaciesFollowThePublishedMatricesInLinearLight) {
    for (const TExpected& v : Visions) {
        const TColorVisionTable& table = ColorVisionTableOf(v.Vision);
        for (const auto& c : Colours) {
            const double lin[3] = {ToLinear(c[0]), ToLinear(c[1]), ToLinear(c[2])};
            int want[3];
            for (int i = 0; i < 3; ++i)
                want[i] = ToByte(v.M[i][0] * lin[0] + v.M[i][1] * lin[1] + v.M[i][2] * lin[2]);
            ExpectWithinALevel(table.Simulate(PackColor(c[0], c[1], c[2])), want,
                               ColorVisionName(v.Vision), c);
        }
    }
}

TEST(ColorVision, AchromatopsiaShowsTheRelativeLuminanceAsGrey) {
    const TColorVisionTable& table = ColorVisionTableOf(TColorVision::Achromatopsia);
    for (const auto& c : Colours) {
        const int y =
            ToByte(0.2126 * ToLinear(c[0]) + 0.7152 * ToLinear(c[1]) + 0.0722 * ToLinear(c[2]));
        const int want[3] = {y, y, y};
        ExpectWithinALevel(table.Simulate(PackColor(c[0], c[1], c[2])), want, "grey", c);
    }
}

// The row for the screen gives the same colours as one at a time, in its own byte order.
TEST(ColorVision, TheRowForTheScreenIsTheSameSimulation) {
    for (const TExpected& v : Visions) {
        const TColorVisionTable& table = ColorVisionTableOf(v.Vision);
        uint8_t row[std::size(Colours) * 3];
        for (size_t i = 0; i < std::size(Colours); ++i)
            for (int c = 0; c < 3; ++c)
                row[3 * i + c] = uint8_t(Colours[i][2 - c]);
        uint32_t shown[std::size(Colours)] = {};
        table.ConvertRow(row, shown, int32_t(std::size(Colours)));
        for (size_t i = 0; i < std::size(Colours); ++i) {
            const TPackedColor one =
                table.Simulate(PackColor(Colours[i][0], Colours[i][1], Colours[i][2]));
            EXPECT_EQ(shown[i], 0xFF000000u | uint32_t(ColorByte(one, 0)) << 16 |
                                    uint32_t(ColorByte(one, 1)) << 8 | ColorByte(one, 2))
                << i;
        }
    }
}

} // namespace
