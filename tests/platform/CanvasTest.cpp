/*
 * Draws lines, fills and texts through TCanvas into small images and reads the pixels back. The
 * first tests pin down which pixels a line covers, how dotted gaps are filled and where a text's
 * box stands. The last draws one scene with and without a clip and compares the two, so it needs
 * no expected picture of its own.
 */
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
    // From x = 2 up to but not including 10 makes 8 pixels, so lines drawn end to end do not paint
    // their joint twice.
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
    // Two rows of 20 pixels stay red, which also means that the line's own row keeps none: its
    // gaps are painted, not left open.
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
        // QRect::right() is the last column inside the box, so a right-aligned box 30 wide at x =
        // 200 covers 170 to 199 and the reference point lies just beyond it. The same holds for
        // bottom().
        EXPECT_EQ(c.leftOf ? box.right() + 1 : box.left(), c.x) << c.align;
        EXPECT_EQ(c.above ? box.bottom() + 1 : box.top(), c.y) << c.align;
        EXPECT_EQ(image.pixel(box.topLeft()), qRgb(255, 255, 255));
        // Holds only if the box lies wholly inside the image, so the text has to fit into 200 x
        // 60.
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
    // QRect::center() is a whole number: a box from 80 to 119 has its centre at 99, so one pixel
    // of difference is allowed.
    EXPECT_LE(std::abs(box.center().x() - 100), 1);
}

// A clipped canvas gives inside the clip exactly the pixels of the unclipped drawing, and leaves
// every pixel outside it alone: lines of every slope and style, wide ones, fills and texts, with
// clips that cut them anywhere, in both picture formats the program draws into.
TEST(Canvas, AClipKeepsTheWholeDrawingsPixelsInsideIt) {
    // The whole picture, a part of it, a single pixel, and two clips that reach beyond the
    // picture's edges.
    const QRect clips[] = {{0, 0, 60, 40}, {7, 3, 20, 11}, {31, 17, 1, 1}, {45, 0, 30, 40},
                           {-5, -5, 12, 50}};
    const auto draw = [](QImage& image, std::optional<QRect> clip) {
        TCanvas canvas(&image);
        canvas.Clip = clip;
        canvas.BrushColor = 0x00FF00;
        canvas.FillRect(QRect(5, 20, 40, 9), 0x3366CC);
        const TPen pens[] = {{clSilver, TPenStyle::Solid, 1},
                             {clBlack, TPenStyle::Dot, 1},
                             {0x0000FF, TPenStyle::Solid, 3}};
        // Three of the lines start or end outside the picture. A clip must not shift their slope
        // or restart the dots where a line enters it; both have to follow from the line's real
        // start.
        const int ends[][4] = {{-30, 2, 90, 37}, {58, -4, 3, 39}, {2, 38, 57, 1}, {29, -9, 29, 49}};
        for (int i = 0; i < 4; ++i) {
            canvas.Pen = pens[i % 3];
            canvas.MoveTo(ends[i][0], ends[i][1]);
            canvas.LineTo(ends[i][2], ends[i][3]);
        }
        canvas.TextOut(12, 8, QStringLiteral("S:z-y"));
    };
    for (const QImage::Format format : {QImage::Format_BGR888, QImage::Format_RGB32})
        for (const QRect& clip : clips) {
            QImage whole(60, 40, format), part(60, 40, format);
            whole.fill(Qt::red);
            part.fill(Qt::red);
            draw(whole, std::nullopt);
            draw(part, clip);
            // ASSERT ends the test at the first wrong pixel instead of reporting up to 2400 of
            // them for each clip.
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 60; ++x)
                    ASSERT_EQ(part.pixel(x, y),
                              clip.contains(x, y) ? whole.pixel(x, y) : qRgb(255, 0, 0))
                        << format << " clip " << clip.x() << "," << clip.y() << " at " << x << ","
                        << y;
        }
}
