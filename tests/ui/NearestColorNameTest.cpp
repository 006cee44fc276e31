#include "ui/NearestColorName.h"

#include "scene/ColorDifference.h"
#include "ui/CssColorNames.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

TLab LabOf(uint32_t Rgb) {
    return RGBToLab(int(Rgb >> 16), int(Rgb >> 8 & 0xFF), int(Rgb & 0xFF));
}

TPackedColor Packed(uint32_t Rgb) {
    return PackColor(int(Rgb >> 16), int(Rgb >> 8 & 0xFF), int(Rgb & 0xFF));
}

} // namespace

// Named colours give their names at ΔE 0; near ones the nearest name with the ΔE 2000 worked out
// separately (in Python, from Sharma, Wu and Dalal's formulas).
TEST(NearestColorName, ExactSharedAndNearColours) {
    const struct {
        uint32_t Rgb;
        const char* Names;
        double DeltaE;
    } cases[] = {
        {0x6495ED, "cornflowerblue", 0},
        {0x000000, "black", 0},
        {0x663399, "rebeccapurple", 0},
        {0x00FFFF, "aqua / cyan", 0},
        {0xFF00FF, "fuchsia / magenta", 0},
        {0x808080, "gray", 0},
        {0xD3D3D3, "lightgray", 0},
        {0x2F4F4F, "darkslategray", 0},
        {0x6A98E8, "cornflowerblue", 1.0769862657},
        {0x01FEFE, "aqua / cyan", 0.2027983950},
        {0xFE01FE, "fuchsia / magenta", 0.1936298709},
        {0x7F8081, "gray", 0.7106897849},
        {0xAAAAAA, "darkgray", 0.2900234676},
        {0x123456, "midnightblue", 11.7724647484},
    };
    for (const auto& c : cases) {
        const TNearestName nearest = NearestCssName(Packed(c.Rgb));
        EXPECT_EQ(nearest.Names, c.Names) << std::hex << c.Rgb;
        if (c.DeltaE == 0)
            EXPECT_EQ(nearest.DeltaE2000, 0) << std::hex << c.Rgb;
        else
            EXPECT_NEAR(nearest.DeltaE2000, c.DeltaE, 1e-6) << std::hex << c.Rgb;
        // No name of the whole list is nearer.
        for (const TCssColorName& named : CssColorNames())
            EXPECT_GE(DeltaE2000(LabOf(c.Rgb), LabOf(named.Rgb)), nearest.DeltaE2000)
                << std::hex << c.Rgb << " " << named.Name;
    }
}

// Every colour once, in alphabetical order; each name is in it but the grey spellings of a gray.
TEST(NearestColorName, EachColourIsOneEntry) {
    const std::vector<TNamedLab>& entries = CssNamedLabs();
    EXPECT_EQ(entries.size(), 148u - 2 - 7);
    EXPECT_TRUE(std::ranges::is_sorted(entries, {}, &TNamedLab::Names));
    for (const TCssColorName& named : CssColorNames()) {
        const auto has = [&](const TNamedLab& e) {
            return (" / " + e.Names + " / ").find(" / " + std::string(named.Name) + " / ") !=
                   std::string::npos;
        };
        EXPECT_EQ(std::ranges::count_if(entries, has),
                  named.Name.find("grey") == std::string_view::npos ? 1 : 0)
            << named.Name;
    }
}

// Lightness 10 above and 10 below, at the same a* and b*, are exactly as far by ΔE 2000: its
// lightness weight depends on the mean's distance from 50 only.
TEST(NearestColorName, OnATieTheFirstInAlphabeticalOrderWins) {
    const TLab colour{50, 20, 0};
    const TNamedLab darker{"beta", {40, 20, 0}}, lighter{"alpha", {60, 20, 0}},
        far{"aaa", {90, 20, 0}};
    ASSERT_EQ(DeltaE2000(colour, darker.Lab), DeltaE2000(colour, lighter.Lab));
    for (const std::vector<TNamedLab>& candidates :
         {std::vector{darker, lighter, far}, std::vector{far, lighter, darker}}) {
        const TNearestName nearest = NearestName(colour, candidates);
        EXPECT_EQ(nearest.Names, "alpha");
        EXPECT_EQ(nearest.DeltaE2000, DeltaE2000(colour, lighter.Lab));
    }
}
