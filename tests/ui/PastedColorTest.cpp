/*
 * Pins down which texts ColorFromText accepts as a colour, and what colour and alpha each one
 * gives. The first test runs a table of literal texts in which an empty optional means the text is
 * refused. The second takes its names and expected values from QColor, so the name lookup is
 * checked against an independent list. Both build their expected values with Rgb.
 */
#include "ui/PastedColor.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

// Alpha runs from 0 to 1 and defaults to opaque, so a case written without it also demands that a
// text naming no alpha yields 1.
TPastedColor Rgb(int R, int G, int B, double Alpha = 1) {
    return {PackColor(R, G, B), Alpha};
}

} // namespace

TEST(PastedColor, AcceptedFormsAndEverythingElse) {
    // Channels out of range are refused, not clamped, while hues wrap: -120 is 240, blue, and 1080
    // is 0, red. Halves round up, so 50% of 255 = 127.5 gives 128. Separators may not be mixed:
    // commas throughout, or spaces with a slash before the alpha. Without the # only six hex
    // digits count, and a bare triple takes whole numbers and no alpha. One closing semicolon is
    // allowed, two are not.
    const struct {
        const char* text;
        std::optional<TPastedColor> colour;
    } cases[] = {
        {"#123456", Rgb(0x12, 0x34, 0x56)},
        {"  #abCDef\n", Rgb(0xAB, 0xCD, 0xEF)},
        {"#1a3", Rgb(0x11, 0xAA, 0x33)},
        {"123456", Rgb(0x12, 0x34, 0x56)},
        {"#ABCDEF;", Rgb(0xAB, 0xCD, 0xEF)},
        {" #abcdef ; ", Rgb(0xAB, 0xCD, 0xEF)},
        // The alpha comes last: not #AARRGGBB as QColor reads eight digits.
        {"#FF8000FF", Rgb(255, 128, 0)},
        {"#12345678", Rgb(0x12, 0x34, 0x56, 0x78 / 255.0)},
        {"#1238", Rgb(0x11, 0x22, 0x33, 0x88 / 255.0)},
        {"rgb(18, 52, 86)", Rgb(18, 52, 86)},
        {"RGB(18,52,86)", Rgb(18, 52, 86)},
        {"rgb( 0 , 255 , 7 )", Rgb(0, 255, 7)},
        {"rgb(100%, 50%, 0%)", Rgb(255, 128, 0)},
        {"rgb(20%, 10.2%, 255)", Rgb(51, 26, 255)},
        {"rgb(127.5, +1e2, .5)", Rgb(128, 100, 1)},
        {"rgba(10, 20, 30, 0.5)", Rgb(10, 20, 30, 0.5)},
        {"rgba(10, 20, 30)", Rgb(10, 20, 30)},
        {"rgb(10, 20, 30, 25%)", Rgb(10, 20, 30, 0.25)},
        {"rgb(10 20 30)", Rgb(10, 20, 30)},
        {"rgb(10 20 30 / 50%)", Rgb(10, 20, 30, 0.5)},
        {"rgba(10 20 30/0)", Rgb(10, 20, 30, 0)},
        {"rgb(10\t20\n30 )", Rgb(10, 20, 30)},
        {"hsl(30, 100%, 50%)", Rgb(255, 128, 0)},
        {"HSL(30deg 100% 50%)", Rgb(255, 128, 0)},
        {"hsl(0.5turn, 100%, 50%)", Rgb(0, 255, 255)},
        {"hsl(200grad 100% 50%)", Rgb(0, 255, 255)},
        {"hsl(3.14159265rad 100% 50%)", Rgb(0, 255, 255)},
        {"hsl(-120, 100%, 50%)", Rgb(0, 0, 255)},
        {"hsl(1080, 100%, 50%)", Rgb(255, 0, 0)},
        {"hsl(0, 0%, 50%)", Rgb(128, 128, 128)},
        {"hsla(120, 100%, 25%, 0.3)", Rgb(0, 128, 0, 0.3)},
        {"hsl(120 100% 25% / 30%)", Rgb(0, 128, 0, 0.3)},
        {"red", Rgb(255, 0, 0)},
        {"Red;", Rgb(255, 0, 0)},
        {" REBECCAPURPLE ", Rgb(0x66, 0x33, 0x99)},
        {"darkSlateGrey", Rgb(0x2F, 0x4F, 0x4F)},
        {"18, 52, 86", Rgb(18, 52, 86)},
        {"18,52,86", Rgb(18, 52, 86)},
        {"10 20 30", Rgb(10, 20, 30)},
        {"10 20 30;", Rgb(10, 20, 30)},
        {"", std::nullopt},
        {";", std::nullopt},
        {"#12345", std::nullopt},
        {"#1234567", std::nullopt},
        {"#123456789", std::nullopt},
        {"FF8000FF", std::nullopt},
        {"123", std::nullopt},
        {"#12345g", std::nullopt},
        {"#ABCDEF;;", std::nullopt},
        {"rgb(256, 0, 0)", std::nullopt},
        {"rgb(101%, 0, 0)", std::nullopt},
        {"rgb(-1, 0, 0)", std::nullopt},
        {"rgb(1, 2)", std::nullopt},
        {"rgb(1, 2, 3", std::nullopt},
        {"rgb (1, 2, 3)", std::nullopt},
        {"rgb(1, 2 3)", std::nullopt},
        {"rgb(1 2, 3)", std::nullopt},
        {"rgb(1 2 3, 0.5)", std::nullopt},
        {"rgb(1, 2, 3 / 0.5)", std::nullopt},
        {"rgb(1 2 3 /)", std::nullopt},
        {"rgba(1, 2, 3, 1.5)", std::nullopt},
        {"rgb(1px, 2, 3)", std::nullopt},
        {"rgb(99999999999, 0, 0)", std::nullopt},
        {"hsl(30, 100, 50)", std::nullopt},
        {"hsl(30, 101%, 50%)", std::nullopt},
        {"hsl(30%, 100%, 50%)", std::nullopt},
        {"hsl(30foo, 100%, 50%)", std::nullopt},
        {"hsl(1e400, 100%, 50%)", std::nullopt},
        {"hsl(30, 100%)", std::nullopt},
        {"hsv(30, 100%, 50%)", std::nullopt},
        {"transparent", std::nullopt},
        {"reds", std::nullopt},
        {"red blue", std::nullopt},
        {"1, 2, 3, 4", std::nullopt},
        {"1 2 3 4", std::nullopt},
        {"10 20", std::nullopt},
        {"10, 20 30", std::nullopt},
        {"1.5, 2, 3", std::nullopt},
        {"256 0 0", std::nullopt},
        {"#123456 #654321", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorFromText(c.text), c.colour) << '"' << c.text << '"';
}

// Every name the toolkit knows from SVG (all of CSS's but "rebeccapurple") names the same
// colour here, in any case.
TEST(PastedColor, TheCssColourNames) {
    QStringList names = QColor::colorNames();
    // Qt lists "transparent" among its names, but ColorFromText refuses it, as the table above
    // requires.
    names.removeAll(QStringLiteral("transparent"));
    // The negated contains adds 1 exactly when Qt's list lacks "rebeccapurple", so 147 names
    // without it and 148 with it both pass. The table above tests that name in either case.
    EXPECT_EQ(names.size() + !names.contains(QStringLiteral("rebeccapurple")), 148);
    for (const QString& name : names) {
        const QColor expected(name);
        for (const QString& written : {name, name.toUpper()}) {
            const std::optional<TPastedColor> colour = ColorFromText(written.toStdString());
            // A fatal check, because the next line dereferences the optional; a name that is not
            // recognised ends the test here.
            ASSERT_TRUE(colour) << written.toStdString();
            EXPECT_EQ(*colour, Rgb(expected.red(), expected.green(), expected.blue()))
                << written.toStdString();
        }
    }
}
