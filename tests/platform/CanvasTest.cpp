#include "platform/Canvas.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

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

TEST(Canvas, DottedLinesHaveGapsOfTheBrushColour) {
    QImage image(20, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    TCanvas canvas(&image);
    canvas.Pen = TPen{clSilver, TPenStyle::Dot, 1};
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
        TCanvas canvas(&image);
        canvas.TextAlign = c.align;
        const QRect box = canvas.TextOut(c.x, c.y, QStringLiteral("S:x-y"));
        ASSERT_FALSE(box.isEmpty());
        EXPECT_EQ(c.leftOf ? box.right() + 1 : box.left(), c.x) << c.align;
        EXPECT_EQ(c.above ? box.bottom() + 1 : box.top(), c.y) << c.align;
        EXPECT_EQ(image.pixel(box.topLeft()), qRgb(255, 255, 255));
        EXPECT_EQ(CountPixels(image, qRgb(255, 0, 0)), 200 * 60 - box.width() * box.height())
            << "the box is all the text covers";
        EXPECT_GT(CountPixels(image.copy(box), qRgb(255, 255, 255)), 0);
        EXPECT_LT(CountPixels(image.copy(box), qRgb(255, 255, 255)), box.width() * box.height())
            << "the text itself is drawn";
    }
    QImage image(200, 20, QImage::Format_RGB32);
    TCanvas canvas(&image);
    canvas.TextAlign = TA_CENTER | TA_TOP;
    const QRect box = canvas.TextOut(100, 0, QStringLiteral("S:x-y"));
    EXPECT_LE(std::abs(box.center().x() - 100), 1);
}
