#include "ui/CssColorText.h"

#include "ui/ColorText.h"
#include "ui/PastedColor.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(CssColorText, AsCssWritesIt) {
    const struct {
        int rgb[3];
        const char* rgbText;
        const char* hslText;
    } cases[] = {
        {{255, 128, 0}, "rgb(255, 128, 0)", "hsl(30, 100%, 50%)"},
        {{0, 0, 0}, "rgb(0, 0, 0)", "hsl(0, 0%, 0%)"},
        {{255, 255, 255}, "rgb(255, 255, 255)", "hsl(0, 0%, 100%)"},
        {{128, 128, 128}, "rgb(128, 128, 128)", "hsl(0, 0%, 50%)"},
        {{18, 52, 86}, "rgb(18, 52, 86)", "hsl(210, 65.4%, 20.4%)"},
        // The hue 359.76° needs a decimal: at 360 it would be red.
        {{255, 0, 1}, "rgb(255, 0, 1)", "hsl(359.8, 100%, 50%)"},
    };
    for (const auto& c : cases) {
        const TPackedColor colour = PackColor(c.rgb[0], c.rgb[1], c.rgb[2]);
        EXPECT_EQ(CssRgbText(colour), c.rgbText);
        EXPECT_EQ(CssHslText(colour), c.hslText);
    }
}

// Over all 2^24 colours, in parallel, since each takes a microsecond or two without
// optimisation. The rgb() text holds the bytes themselves and is left to the table above.
TEST(CssColorText, EveryColourPastesBackFromHsl) {
    const unsigned parts = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::vector<std::string>> failures(parts);
    {
        std::vector<std::jthread> threads;
        for (unsigned part = 0; part < parts; ++part)
            threads.emplace_back([part, parts, &failed = failures[part]] {
                for (TPackedColor colour = part; colour < 1u << 24 && failed.size() < 5;
                     colour += parts) {
                    const std::string text = CssHslText(colour);
                    const std::optional<TPastedColor> pasted = ColorFromText(text);
                    if (!pasted || pasted->Rgb != colour)
                        failed.push_back(HexText(colour).toStdString() + " " + text);
                }
            });
    }
    for (const auto& failed : failures)
        for (const std::string& failure : failed)
            ADD_FAILURE() << failure;
}
