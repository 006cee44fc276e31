// The simulated colours against the published matrices, worked out in plain doubles.
#include "scene/ColorVision.h"
#include "ColorVisionReference.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const int Colours[][3] = {
    {255, 0, 0},     {0, 255, 0},     {0, 0, 255},     {255, 255, 0},   {0, 255, 255},
    {255, 0, 255},   {0, 0, 0},       {255, 255, 255}, {128, 128, 128}, {64, 64, 64},
    {200, 200, 200}, {255, 128, 0},   {18, 52, 86},    {173, 216, 230}, {139, 69, 19},
    {1, 2, 3},       {250, 128, 114}, {46, 139, 87},   {75, 0, 130},    {10, 200, 30},
};

const TColorVision Simulations[] = {TColorVision::Protanopia, TColorVision::Deuteranopia,
                                    TColorVision::Tritanopia, TColorVision::Achromatopsia};

TEST(ColorVision, SimulationsFollowThePublishedMatricesInLinearLight) {
    for (const TColorVision v : Simulations)
        for (const auto& c : Colours) {
            const TPackedColor rgb = PackColor(c[0], c[1], c[2]);
            const TPackedColor got = ColorVisionTableOf(v).Simulate(rgb);
            const TPackedColor want = ColorVisionReference::Simulated(int(v), rgb);
            EXPECT_TRUE(ColorVisionReference::WithinALevel(got, want))
                << ColorVisionName(v) << " of (" << c[0] << ", " << c[1] << ", " << c[2]
                << "): got " << std::hex << got << ", want " << want;
        }
}

// The tables' steps, near black where the encoding is steepest too, stay within a level: a grid
// over the whole cube.
TEST(ColorVision, EveryColourOfAGridIsWithinALevel) {
    for (const TColorVision v : Simulations) {
        int wrong = 0;
        for (int r = 0; r < 256; r += 5)
            for (int g = 0; g < 256; g += 5)
                for (int b = 0; b < 256; b += 5) {
                    const TPackedColor rgb = PackColor(r, g, b);
                    if (!ColorVisionReference::WithinALevel(
                            ColorVisionTableOf(v).Simulate(rgb),
                            ColorVisionReference::Simulated(int(v), rgb)))
                        ++wrong;
                }
        EXPECT_EQ(wrong, 0) << ColorVisionName(v);
    }
}

// No colour at all is a grey whatever the colour.
TEST(ColorVision, AchromatopsiaIsGrey) {
    for (const auto& c : Colours) {
        const TPackedColor got =
            ColorVisionTableOf(TColorVision::Achromatopsia).Simulate(PackColor(c[0], c[1], c[2]));
        EXPECT_EQ(ColorByte(got, 0), ColorByte(got, 1));
        EXPECT_EQ(ColorByte(got, 1), ColorByte(got, 2));
    }
}

// The row for the screen gives the same colours as one at a time, in its own byte order, also
// in runs of one colour of any length and up to the row's end.
TEST(ColorVision, TheRowForTheScreenIsTheSameSimulation) {
    std::vector<uint8_t> row;
    std::vector<TPackedColor> colours;
    const int runs[] = {1, 7, 8, 9, 16, 23, 2};
    for (size_t i = 0; i < std::size(Colours); ++i)
        for (int n = 0; n < runs[i % std::size(runs)]; ++n) {
            colours.push_back(PackColor(Colours[i][0], Colours[i][1], Colours[i][2]));
            for (int c = 0; c < 3; ++c)
                row.push_back(uint8_t(Colours[i][2 - c]));
        }
    for (const TColorVision v : Simulations) {
        const TColorVisionTable& table = ColorVisionTableOf(v);
        for (const size_t count : {colours.size(), colours.size() - 5, size_t(12)}) {
            std::vector<uint32_t> shown(count + 1, 0x12345678u);
            table.ConvertRow(row.data(), shown.data(), int32_t(count));
            for (size_t i = 0; i < count; ++i) {
                const TPackedColor one = table.Simulate(colours[i]);
                ASSERT_EQ(shown[i], 0xFF000000u | uint32_t(ColorByte(one, 0)) << 16 |
                                        uint32_t(ColorByte(one, 1)) << 8 | ColorByte(one, 2))
                    << ColorVisionName(v) << " pixel " << i << " of " << count;
            }
            EXPECT_EQ(shown[count], 0x12345678u) << "written beyond the row";
        }
    }
}

} // namespace
