#include "render/PixelKernels.h"
#include "render/PortableKernels.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

// Names the kernels in the messages of failing cases.
void PrintTo(const TPixelKernels& Kernels, std::ostream* Out) {
    *Out << Kernels.Name;
}

namespace {

// Every kernel set but the portable one, which is the reference.
std::vector<TPixelKernels> Vectorised() {
    auto kernels = UsablePixelKernels();
    kernels.erase(kernels.begin());
    return kernels;
}

std::string LevelName(const testing::TestParamInfo<TPixelKernels>& info) {
    std::string name = info.param.Name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}

class PixelKernels : public testing::TestWithParam<TPixelKernels> {};

// Accumulators and steps that matter: none, one unit, wrap-around in either direction, the
// extremes, and anything at all.
uint32_t Interesting(std::mt19937& random) {
    static const uint32_t special[] = {0,          1,          0xFFFFFFFF, 0x00010000, 0xFFFF0000,
                                       0x7FFFFFFF, 0x80000000, 0x00FFFFFF, 0x01000000, 0x0000FFFF};
    if (random() % 4 == 0)
        return special[random() % std::size(special)];
    return uint32_t(random());
}

struct SpanCase {
    int32_t count;
    size_t offset; // from a 64-byte boundary
    uint32_t acc[3], step[3];
};

// Writes the span with the kernel and with the reference into buffers of equal guard bytes, from
// the same offset; both whole buffers must agree.
void ExpectSameSpan(TSpanWriter write, const SpanCase& c, uint8_t guard) {
    constexpr size_t margin = 192;
    const size_t size = margin + c.offset + 3 * size_t(std::max(c.count, 0)) + margin;
    struct alignas(64) Line {
        uint8_t bytes[64];
    };
    std::vector<Line> expected(size / 64 + 1), actual(size / 64 + 1);
    const auto bytes = [](std::vector<Line>& lines) { return lines.front().bytes; };
    std::memset(bytes(expected), guard, expected.size() * 64);
    std::memset(bytes(actual), guard, actual.size() * 64);
    WriteSpanPortable(bytes(expected) + margin + c.offset, c.count, c.acc, c.step);
    write(bytes(actual) + margin + c.offset, c.count, c.acc, c.step);
    const auto difference =
        std::mismatch(bytes(actual), bytes(actual) + actual.size() * 64, bytes(expected));
    ASSERT_TRUE(difference.first == bytes(actual) + actual.size() * 64)
        << "byte " << (difference.first - bytes(actual)) - ptrdiff_t(margin + c.offset)
        << " of a span of " << c.count << " pixels at offset " << c.offset << ", acc " << c.acc[0]
        << " " << c.acc[1] << " " << c.acc[2] << ", step " << c.step[0] << " " << c.step[1] << " "
        << c.step[2];
}

} // namespace

// Every length up to several blocks of the widest vectors (where the ways of writing a span take
// over from one another) at every offset within a cache line, long odd lengths, and random spans
// of up to 64 pixels, with starts and steps of every kind.
TEST_P(PixelKernels, SpansAreTheReferenceBytes) {
    std::mt19937 random(7);
    const auto randomCase = [&](int32_t count, size_t offset) {
        return SpanCase{count,
                        offset,
                        {Interesting(random), Interesting(random), Interesting(random)},
                        {Interesting(random), Interesting(random), Interesting(random)}};
    };
    const auto guard = [&] { return uint8_t(random()); };
    for (int32_t count = 0; count <= 400; ++count)
        for (size_t offset = 0; offset < 64; ++offset)
            ExpectSameSpan(GetParam().WriteSpan, randomCase(count, offset), guard());
    for (int32_t count = 65; count < 4000; count += 2 + 2 * int32_t(random() % 16))
        ExpectSameSpan(GetParam().WriteSpan, randomCase(count, random() % 64), guard());
    for (int i = 0; i < 200000; ++i)
        ExpectSameSpan(GetParam().WriteSpan, randomCase(int32_t(random() % 65), random() % 64),
                       guard());
    ExpectSameSpan(GetParam().WriteSpan, randomCase(-5, 3), guard());
}

// The benchmarks' yardstick stores into every byte of the span and into no other, at every level:
// bytes that differ from both guards were written, and no byte outside the span may differ.
TEST(PixelKernelsYardstick, StoresOnlyWriteTheSpanAndNothingElse) {
    // No byte of the accumulators is 0x00 or 0xFF, so whatever they store differs from both guards.
    const uint32_t acc[3] = {0x12345678, 0x9ABCDE21, 0x43658719}, step[3] = {1, 2, 3};
    std::vector<int32_t> counts;
    for (int32_t count = -1; count <= 200; ++count)
        counts.push_back(count);
    counts.insert(counts.end(), {1000, 3001});
    constexpr size_t margin = 256;
    for (const TPixelKernels& kernels : UsablePixelKernels())
        for (const int32_t count : counts)
            for (size_t offset = 0; offset < 64; ++offset) {
                const size_t bytes = 3 * size_t(std::max(count, 0));
                struct alignas(64) Line {
                    uint8_t bytes[64];
                };
                std::vector<Line> lines((2 * margin + offset + bytes) / 64 + 1);
                uint8_t* buffer = lines.front().bytes;
                const size_t size = lines.size() * 64;
                for (const uint8_t guard : {uint8_t(0x00), uint8_t(0xFF)}) {
                    std::memset(buffer, guard, size);
                    kernels.StoreSpan(buffer + margin + offset, count, acc, step);
                    for (size_t i = 0; i < size; ++i) {
                        const bool inside = i >= margin + offset && i < margin + offset + bytes;
                        ASSERT_EQ(buffer[i] != guard, inside)
                            << kernels.Name << ", byte " << ptrdiff_t(i - margin - offset)
                            << " of a span of " << count << " pixels at offset " << offset;
                    }
                }
            }
}

// The other yardstick does all the arithmetic of a span and stores none of it: not a byte of the
// buffer around and under the span changes, at any length or offset.
TEST_P(PixelKernels, ArithmeticOnlyWritesNothing) {
    std::mt19937 random(13);
    std::vector<int32_t> counts;
    for (int32_t count = -1; count <= 400; ++count)
        counts.push_back(count);
    counts.insert(counts.end(), {1000, 3001});
    constexpr size_t margin = 256;
    for (const int32_t count : counts)
        for (size_t offset = 0; offset < 64; offset += 7) {
            const uint32_t acc[3] = {uint32_t(random()), uint32_t(random()), uint32_t(random())};
            const uint32_t step[3] = {uint32_t(random()), uint32_t(random()), uint32_t(random())};
            std::vector<uint8_t> buffer(2 * margin + 3 * size_t(std::max(count, 0)));
            std::generate(buffer.begin(), buffer.end(), [&] { return uint8_t(random()); });
            const std::vector<uint8_t> before = buffer;
            GetParam().ArithmeticSpan(buffer.data() + margin + offset, count, acc, step);
            ASSERT_EQ(buffer, before) << count << " pixels at offset " << offset;
        }
}

// Rows of every short length and long odd ones, at every alignment of source and target; the
// source ends where its buffer ends, so that reading past a row shows under the address sanitizer.
TEST_P(PixelKernels, RowsAreTheReferencePixels) {
    std::mt19937 random(11);
    std::vector<int32_t> counts;
    for (int32_t count = 0; count <= 80; ++count)
        counts.push_back(count);
    for (int32_t count = 81; count < 4000; count += 2 + 2 * int32_t(random() % 32))
        counts.push_back(count);
    constexpr uint32_t guard = 0x5A5A5A5A;
    for (const int32_t count : counts)
        for (int align = 0; align < 16; ++align) {
            std::vector<uint8_t> source(3 * size_t(count) + size_t(align));
            std::generate(source.begin(), source.end(), [&] { return uint8_t(random()); });
            std::vector<uint32_t> expected(size_t(count) + 32, guard), actual = expected;
            const size_t at = 16 + size_t(align % 8);
            ConvertRowPortable(source.data() + align, expected.data() + at, count);
            GetParam().ConvertRow(source.data() + align, actual.data() + at, count);
            ASSERT_EQ(actual, expected) << count << " pixels, alignment " << align;
        }
}

namespace {

// Doubles that matter to the row set-up: ties of the rounding, the ends of int32 and uint32, the
// non-finite ones, and anything in a range.
double InterestingDouble(std::mt19937& random, double range) {
    static const double special[] = {0,
                                     -0.0,
                                     0.5,
                                     -0.5,
                                     2.5,
                                     -1.5,
                                     2147483647.5,
                                     -2147483648.5,
                                     4294967296.0,
                                     1e300,
                                     -1e300,
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::quiet_NaN()};
    switch (random() % 8) {
    case 0:
        return special[random() % std::size(special)];
    case 1:
        return std::uniform_int_distribution<int>(-40, 40)(random) + 0.5;
    default:
        return std::uniform_real_distribution<double>(-range, range)(random);
    }
}

// A trapezoid as the fill sets one up, each constant now and then out of the ordinary.
TTrapezoidRows RandomTrapezoid(std::mt19937& random) {
    const auto any = [&](double range) { return InterestingDouble(random, range); };
    const double offset = std::uniform_int_distribution<int>(-100, 2000)(random);
    TTrapezoidRows t{.TopY = any(50),
                     .RowScale = random() % 4 == 0 ? 0 : 1 / any(100),
                     .Left = any(300),
                     .LeftRun = any(300),
                     .Right = any(300),
                     .RightRun = any(300),
                     .FirstColumn = -offset,
                     .LastColumn = std::uniform_int_distribution<int>(-1, 400)(random) - offset,
                     .E = {},
                     .F = {},
                     .G = {},
                     .H = {}};
    for (int ch = 0; ch < 3; ++ch) {
        t.E[ch] = any(300);
        t.F[ch] = any(300);
        t.G[ch] = any(1 << 24);
        t.H[ch] = any(1 << 24);
    }
    return t;
}

} // namespace

// Batches of rows one after the other, as a trapezoid's rows go, so that the width carried from
// row to row is checked as well.
TEST_P(PixelKernels, RowSetUpsAreTheReferenceSpans) {
    std::mt19937 random(13);
    for (int i = 0; i < 100000; ++i) {
        const TTrapezoidRows t = RandomTrapezoid(random);
        double row = std::uniform_int_distribution<int>(-60, 60)(random);
        double expectedW = random() % 2 ? 0 : InterestingDouble(random, 1e5), actualW = expectedW;
        for (int batch = 0; batch < 3; ++batch) {
            const int32_t rows = 1 + int32_t(random() % RowBatch);
            TRowSpan expected[RowBatch], actual[RowBatch];
            SetUpRowsPortable(t, row, rows, expectedW, expected);
            GetParam().SetUpRows(t, row, rows, actualW, actual);
            ASSERT_EQ(std::memcmp(&actualW, &expectedW, sizeof(double)), 0)
                << "width " << actualW << " instead of " << expectedW << ", case " << i;
            for (int32_t r = 0; r < rows; ++r) {
                const TRowSpan &e = expected[r], &a = actual[r];
                ASSERT_EQ(a.Count, e.Count) << "row " << row + r << ", case " << i;
                if (e.Count == 0)
                    continue;
                ASSERT_EQ(a.Column, e.Column) << "row " << row + r << ", case " << i;
                for (int ch = 0; ch < 3; ++ch) {
                    ASSERT_EQ(a.Acc[ch], e.Acc[ch])
                        << "channel " << ch << ", row " << row + r << ", case " << i;
                    ASSERT_EQ(a.Step[ch], e.Step[ch])
                        << "channel " << ch << ", row " << row + r << ", case " << i;
                }
            }
            row += rows;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryVectorLevel, PixelKernels, testing::ValuesIn(Vectorised()),
                         LevelName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PixelKernels);

TEST(PortableKernels, SpanBytesAreBlueGreenRedOfTheAccumulators) {
    const uint32_t acc[3] = {0x00120000, 0x00340000, 0xFFFF8000};
    const uint32_t step[3] = {0x00010000, 0xFFFF0000, 0x00008000};
    uint8_t pixels[9] = {};
    WriteSpanPortable(pixels, 3, acc, step);
    const uint8_t expected[9] = {0xFF, 0x34, 0x12, 0x00, 0x33, 0x13, 0x00, 0x32, 0x14};
    EXPECT_TRUE(std::equal(pixels, pixels + 9, expected));
}

TEST(PortableKernels, RowPixelsAreOpaqueRgb) {
    const uint8_t source[6] = {0x01, 0x02, 0x03, 0xFD, 0xFE, 0xFF};
    uint32_t target[2] = {};
    ConvertRowPortable(source, target, 2);
    EXPECT_EQ(target[0], 0xFF030201u);
    EXPECT_EQ(target[1], 0xFFFFFEFDu);
}
