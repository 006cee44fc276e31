// Where clang's libFuzzer is missing: random text under the sanitizers of the asan preset, made
// of the pieces colour texts are made of, so that many come close to one.
#include "PastedTextHolds.h"

#include <gtest/gtest.h>
#include <random>

TEST(PastedColorRandom, AnyTextIsReadSafely) {
    static const char* const Pieces[] = {
        "#",      "rgb(",  "rgba(", "hsl(", "HSLA(", ")",   ",",       " ",   "/",    "%",
        ";",      ".",     "-",     "+",    "e",     "deg", "turn",    "rad", "grad", "red",
        "Orange", "0",     "1",     "5",    "9",     "25",  "255",     "256", "100",  "0.5",
        "1e3",    "1e400", "abc",   "F",    "\t",    "\n",  "\xC3\xA4"};
    std::mt19937 random(20240101);
    std::uniform_int_distribution<size_t> piece(0, std::size(Pieces) - 1), length(0, 12);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (size_t n = length(random); n > 0; --n)
            text += n % 5 == 0 ? std::string(1, char(byte(random))) : Pieces[piece(random)];
        ASSERT_TRUE(PastedTextHolds(text)) << '"' << text << '"';
    }
}
