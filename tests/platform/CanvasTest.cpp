#include "platform/Canvas.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage Gradient(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) * 5 % 256));
    return image;
}

int CountPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

TEST(Canvas, LinesLeaveOutTheirLastPixel) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    canvas.MoveTo(2, 5);
    canvas.LineTo(10, 5);
    EXPECT_EQ(image.pixel(2, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(9, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(10, 5), qRgb(255, 255, 255));
    EXPECT_EQ(CountPixels(image, qRgb(0, 0, 0)), 8);
}

// Markers are moved by drawing them again: two not-xor ticks at one place restore every pixel.
TEST(Canvas, NotXorTickTwiceRestoresThePicture) {
    const QImage original = Gradient(40, 30);
    QImage image = original;
    QRect touched;
    TCanvas canvas(&image, [&](const QRect& r) { touched |= r; });
    canvas.Pen = TPen{clSilver, TPenStyle::Solid, 2, TPenMode::NotXor};
    canvas.MoveTo(10, 3);
    canvas.LineTo(10, 9);
    canvas.MoveTo(4, 20);
    canvas.LineTo(10, 20);
    ASSERT_NE(image, original);
    // A silver not-xor pen turns every channel c into c xor 0x3F.
    const QRgb before = original.pixel(10, 5), after = image.pixel(10, 5);
    EXPECT_EQ(qRed(after), qRed(before) ^ 0x3F);
    EXPECT_EQ(qGreen(after), qGreen(before) ^ 0x3F);
    EXPECT_EQ(qBlue(after), qBlue(before) ^ 0x3F);
    EXPECT_TRUE(touched.contains(QRect(10, 3, 1, 6)));

    canvas.MoveTo(10, 3);
    canvas.LineTo(10, 9);
    canvas.MoveTo(4, 20);
    canvas.LineTo(10, 20);
    EXPECT_EQ(image, original);
}

TEST(Canvas, DottedLinesHaveGapsOfTheBrushColour) {
    QImage image(20, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    TCanvas canvas(&image);
    canvas.Pen = TPen{clSilver, TPenStyle::Dot, 1, TPenMode::Copy};
    canvas.MoveTo(0, 1);
    canvas.LineTo(20, 1);
    EXPECT_GT(CountPixels(image, qRgb(192, 192, 192)), 5);
    EXPECT_GT(CountPixels(image, qRgb(255, 255, 255)), 5);
    EXPECT_EQ(CountPixels(image, qRgb(255, 0, 0)), 40) << "rows 0 and 2 untouched";
}

TEST(Canvas, TextStandsOnAWhiteBoxAtItsReferencePoint) {
    struct Case {
        int align;
        int x, y;
        bool leftOf, above;
    } const cases[] = {
        {TA_LEFT | TA_TOP, 0, 0, false, false},
        {TA_RIGHT | TA_TOP, 200, 0, true, false},
        {TA_RIGHT | TA_BOTTOM, 200, 60, true, true},
        {TA_LEFT | TA_BOTTOM, 0, 60, false, true},
    };
    for (const Case& c : cases) {
        QImage image(200, 60, QImage::Format_RGB32);
        image.fill(Qt::red);
        QRect box;
        TCanvas canvas(&image, [&](const QRect& r) { box = r; });
        canvas.TextAlign = c.align;
        canvas.TextOut(c.x, c.y, QStringLiteral("S:x-y"));
        ASSERT_FALSE(box.isEmpty());
        EXPECT_EQ(c.leftOf ? box.right() + 1 : box.left(), c.x) << c.align;
        EXPECT_EQ(c.above ? box.bottom() + 1 : box.top(), c.y) << c.align;
        EXPECT_EQ(image.pixel(box.topLeft()), qRgb(255, 255, 255));
        EXPECT_GT(CountPixels(image.copy(box), qRgb(255, 255, 255)), 0);
        EXPECT_LT(CountPixels(image.copy(box), qRgb(255, 255, 255)), box.width() * box.height())
            << "the text itself is drawn";
    }
    QImage image(200, 20, QImage::Format_RGB32);
    QRect box;
    TCanvas canvas(&image, [&](const QRect& r) { box = r; });
    canvas.TextAlign = TA_CENTER | TA_TOP;
    canvas.TextOut(100, 0, QStringLiteral("S:x-y"));
    EXPECT_LE(std::abs(box.center().x() - 100), 1);
}
