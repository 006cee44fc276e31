// Where clang's libFuzzer is missing: random text under the sanitizers of the asan preset. Each
// text is a colour text changed in a few random places, as a fuzzer mutates its corpus, so that
// most stay close to one.
#include "PastedTextHolds.h"

#include <gtest/gtest.h>
#include <random>

TEST(PastedColorRandom, AnyTextIsReadSafely) {
    static const char* const Seeds[] = {"#1a3",
                                        "#1a3c",
                                        "#12345678",
                                        "123456",
                                        "rgb(1, 2, 3)",
                                        "rgba(10, 20, 30, 0.5)",
                                        "rgb(10% 20% 30% / 50%)",
                                        "hsl(30, 100%, 50%)",
                                        "hsla(0.5turn, 10%, 20%, 1)",
                                        "hsl(30deg 100% 50% / 0.25)",
                                        "red",
                                        "10 20 30;"};
    static const char* const Pieces[] = {
        "#", "rgb(", "hsl(", ")",   ",",    " ",     "/",    "%",   ";",       ".",
        "-", "+",    "e",    "deg", "turn", "rad",   "grad", "red", "0",       "1",
        "5", "9",    "255",  "256", "1e3",  "1e400", "F",    "\t",  "\xC3\xA4"};
    std::mt19937 random(20240101);
    const auto pick = [&random](size_t Count) {
        return std::uniform_int_distribution<size_t>(0, Count - 1)(random);
    };
    for (int i = 0; i < 300000; ++i) {
        std::string text = Seeds[pick(std::size(Seeds))];
        for (size_t changes = 1 + pick(3); changes > 0; --changes) {
            const size_t at = pick(text.size() + 1);
            switch (pick(4)) {
            case 0: // a piece in
                text.insert(at, Pieces[pick(std::size(Pieces))]);
                break;
            case 1: // any byte in
                text.insert(at, 1, char(pick(256)));
                break;
            default: // one or two out
                text.erase(at, 1 + pick(2));
            }
        }
        ASSERT_TRUE(PastedTextHolds(text)) << '"' << text << '"';
    }
}
