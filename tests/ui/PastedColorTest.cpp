/*
 * Runs ColorFromText over a table of texts and compares each result with the expected packed
 * colour, or with nullopt where the text has to be refused.
 */
#include "ui/PastedColor.h"

#include <gtest/gtest.h>

TEST(PastedColor, AcceptedFormsAndEverythingElse) {
    // Percentages are taken of 255 and rounded: 50% is 127.5 and gives 128, 10.2% is 26.01 and
    // gives 26. The three-digit form doubles each digit, 1a3 becoming 11 AA 33, and needs its #:
    // 123 is refused although 123456 is accepted.
    const struct {
        const char* text;
        std::optional<TPackedColor> colour;
    } cases[] = {
        {"#123456", PackColor(0x12, 0x34, 0x56)},
        {"  #abCDef\n", PackColor(0xAB, 0xCD, 0xEF)},
        {"#1a3", PackColor(0x11, 0xAA, 0x33)},
        {"123456", PackColor(0x12, 0x34, 0x56)},
        {"rgb(18, 52, 86)", PackColor(18, 52, 86)},
        {"RGB(18,52,86)", PackColor(18, 52, 86)},
        {"rgb( 0 , 255 , 7 )", PackColor(0, 255, 7)},
        {"rgb(100%, 50%, 0%)", PackColor(255, 128, 0)},
        {"rgb(20%, 10.2%, 255)", PackColor(51, 26, 255)},
        {"18, 52, 86", PackColor(18, 52, 86)},
        {"18,52,86", PackColor(18, 52, 86)},
        {"", std::nullopt},
        {"#12345", std::nullopt},
        {"#1234567", std::nullopt},
        {"123", std::nullopt},
        {"#12345g", std::nullopt},
        {"rgb(256, 0, 0)", std::nullopt},
        {"rgb(101%, 0, 0)", std::nullopt},
        {"rgb(-1, 0, 0)", std::nullopt},
        {"rgba(1, 2, 3, 0.5)", std::nullopt},
        {"rgb(1, 2)", std::nullopt},
        {"1, 2, 3, 4", std::nullopt},
        {"1.5, 2, 3", std::nullopt},
        {"red", std::nullopt},
        {"#123456 #654321", std::nullopt},
        {"rgb(99999999999, 0, 0)", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorFromText(QString::fromLatin1(c.text)), c.colour) << '"' << c.text << '"';
}
