/*
 * Checks a table of times in seconds against their millisecond text, whose decimal sign follows
 * the locale passed in.
 */
#include "render/FrameTimeText.h"

#include <gtest/gtest.h>

TEST(FrameTimeText, MillisecondsWithTwoDecimalsAndNoGroupSeparator) {
    const struct {
        QLocale::Language language;
        double seconds;
        // Rounded, not cut off: 1.234567 s is 1234.567 ms, hence "1234,57".
        const char* text;
    } cases[] = {
        {QLocale::German, 0.0005, "0,50"},
        {QLocale::German, 1.234567, "1234,57"},
        {QLocale::English, 1.2345, "1234.50"},
        {QLocale::English, 12.0, "12000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameTimeText(c.seconds, QLocale(c.language)), QString::fromLatin1(c.text))
            << c.text;
}
