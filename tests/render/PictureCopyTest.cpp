#include "render/PictureCopy.h"

#include <QImage>
#include <gtest/gtest.h>
#include <random>

// Rectangles of a picture of odd size, whole, in part or not at all inside it: every converter
// puts each pixel of the rectangle's part inside both images on the screen image, opaque, and
// leaves every other pixel alone.
TEST(PictureCopy, EveryConverterCopiesTheRectangleAndNothingElse) {
    QImage picture(203, 97, QImage::Format_BGR888);
    std::mt19937 random(3);
    for (qsizetype i = 0; i < picture.sizeInBytes(); ++i)
        picture.bits()[i] = uint8_t(random());
    const QRect rectangles[] = {picture.rect(),    {0, 0, 1, 1},        {37, 11, 64, 40},
                                {-20, -5, 60, 30}, {180, 80, 100, 100}, {300, 0, 5, 5},
                                {0, 50, 203, 1}};
    constexpr QRgb untouched = 0xFF345678;
    for (const TPixelKernels& kernels : UsablePixelKernels())
        for (const QRect& r : rectangles) {
            QImage screen(picture.size(), QImage::Format_RGB32);
            screen.fill(untouched);
            CopyPictureToScreen(picture, screen, r, {}, kernels.ConvertRow);
            for (int y = 0; y < screen.height(); ++y)
                for (int x = 0; x < screen.width(); ++x)
                    ASSERT_EQ(screen.pixel(x, y),
                              r.contains(x, y) ? picture.pixel(x, y) : untouched)
                        << kernels.Name << ", pixel " << x << ", " << y << " of rectangle " << r.x()
                        << ", " << r.y() << ", " << r.width() << " x " << r.height();
        }
}

// A picture large enough to be copied in bands over several threads.
TEST(PictureCopy, LargePictureInBandsComesOutWhole) {
    QImage picture(1100, 601, QImage::Format_BGR888);
    std::mt19937 random(4);
    for (qsizetype i = 0; i < picture.sizeInBytes(); ++i)
        picture.bits()[i] = uint8_t(random());
    const QImage expected = picture.convertToFormat(QImage::Format_RGB32);
    for (const TPixelKernels& kernels : UsablePixelKernels()) {
        QImage screen(picture.size(), QImage::Format_RGB32);
        screen.fill(Qt::black);
        CopyPictureToScreen(picture, screen, picture.rect(), {}, kernels.ConvertRow);
        EXPECT_EQ(screen, expected) << kernels.Name;
    }
}

// A region of parts each too small for bands of its own but large enough together, as the two
// lower squares of the drawing box are: every pixel of the region comes out, and nothing else.
TEST(PictureCopy, RegionOfSeveralPartsInBandsComesOutWhole) {
    QImage picture(1100, 601, QImage::Format_BGR888);
    std::mt19937 random(5);
    for (qsizetype i = 0; i < picture.sizeInBytes(); ++i)
        picture.bits()[i] = uint8_t(random());
    const QRegion region =
        QRegion(0, 100, 480, 480) + QRegion(610, 60, 480, 480) + QRegion(500, 0, 20, 3);
    constexpr QRgb untouched = 0xFF345678;
    const QPoint offset(3, 2);
    for (const TPixelKernels& kernels : UsablePixelKernels()) {
        QImage screen(picture.size() + QSize(3, 2), QImage::Format_RGB32);
        screen.fill(untouched);
        CopyPictureToScreen(picture, screen, region, offset, kernels.ConvertRow);
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                const QPoint at = QPoint(x, y) - offset;
                ASSERT_EQ(screen.pixel(x, y), region.contains(at) ? picture.pixel(at) : untouched)
                    << kernels.Name << ", pixel " << x << ", " << y;
            }
    }
}
