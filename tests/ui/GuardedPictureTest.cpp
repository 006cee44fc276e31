/*
 * Flips a single byte in or around an adopted picture and checks whether the guard reports it.
 */
#include "GuardedPicture.h"

#include <gtest/gtest.h>

// A stray byte just outside the picture, on any side, is noticed; the picture's own bytes are not.
TEST(GuardedPicture, NoticesWritesOutsideThePicture) {
    constexpr int width = 7, height = 10;
    const struct {
        int row, byte;
        // A row holds 21 bytes, so byte 21 is the first one after it; row 10, byte 0 starts the
        // margin below.
        bool outside;
    } cases[] = {{0, -1, true},     {4, 3 * width, true}, {height - 1, 3 * width, true},
                 {height, 0, true}, {0, 0, false},        {height - 1, 3 * width - 1, false}};
    for (const auto& c : cases) {
        TCubeState state;
        state.Bmp = QImage(width, height, QImage::Format_BGR888);
        state.Bmp.fill(Qt::yellow);
        TGuardedPicture guard;
        guard.Adopt(state);
        ASSERT_TRUE(guard.Intact());
        EXPECT_EQ(state.Bmp.pixelColor(width - 1, height - 1), QColor(Qt::yellow));
        EXPECT_EQ(state.BmpStride, state.Bmp.bytesPerLine());
        uint8_t* row = state.Bmp.bits() + ptrdiff_t(c.row) * state.BmpStride;
        // Flipping the bits changes the byte whatever it held, so a hit guard byte cannot keep its
        // pattern.
        row[c.byte] ^= 0xFF;
        EXPECT_EQ(guard.Intact(), !c.outside) << "row " << c.row << ", byte " << c.byte;
    }
}
