#include "platform/LargeImage.h"

#include <gtest/gtest.h>

// The picture's code walks rows by the image's own stride and fills whole rows of bytes: a large
// image must lay out its rows as the toolkit's images do, whatever its size, and keep its memory
// as long as any copy uses it.
TEST(LargeImage, RowsAsTheToolkitsOwnAtEverySize) {
    const QImage::Format formats[] = {QImage::Format_BGR888, QImage::Format_RGB32};
    const QSize sizes[] = {{1, 1}, {700, 564}, {701, 565}, {1827, 1071}, {3748, 2152}};
    for (const QImage::Format format : formats)
        for (const QSize size : sizes) {
            QImage image = LargeImage(size, format);
            const QImage reference(size, format);
            ASSERT_EQ(image.size(), size);
            EXPECT_EQ(image.format(), format);
            EXPECT_EQ(image.bytesPerLine(), reference.bytesPerLine()) << size.width();
            image.fill(Qt::white);
            const QImage copy = image;
            image = QImage();
            EXPECT_EQ(copy.pixel(size.width() - 1, size.height() - 1), qRgb(255, 255, 255));
        }
}

TEST(LargeImage, EmptySizesGiveNullImages) {
    EXPECT_TRUE(LargeImage(QSize(0, 600), QImage::Format_RGB32).isNull());
    EXPECT_TRUE(LargeImage(QSize(800, -1), QImage::Format_BGR888).isNull());
}
