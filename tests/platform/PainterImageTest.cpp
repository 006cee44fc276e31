#include "platform/PainterImage.h"

#include <QPaintEngine>
#include <gtest/gtest.h>
#include <random>

namespace {

QImage NoiseImage(QSize Size) {
    QImage image(Size, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < Size.height(); ++y)
        for (int x = 0; x < Size.width(); ++x)
            image.setPixel(x, y, qRgb(random() & 255, random() & 255, random() & 255));
    return image;
}

// A picture painted as a widget's paint event paints: Ratio device pixels a unit, an offset into
// the window's image, and the toolkit's clip to the widget's visible part.
struct TPaintedWindow {
    QImage Image;

    TPaintedWindow(QImage::Format Format, const QRegion& SystemClip) : Image(90, 70, Format) {
        Image.fill(qRgb(90, 90, 90));
        Image.paintEngine()->setSystemClip(SystemClip);
    }

    void Paint(int Ratio, const std::function<void(QPainter&)>& Draw) {
        QPainter painter(&Image);
        painter.translate(7, 5);
        painter.scale(Ratio, Ratio);
        Draw(painter);
    }
};

// Copies the parts of Source under Region into the painter's image, as the drawing box puts its
// picture there; false where the painter has no such image.
bool CopyInto(QPainter& Painter, const QImage& Source, const QRegion& Region, qreal Ratio) {
    auto target = PainterImageOf(Painter, Ratio);
    if (!target)
        return false;
    const QRegion area = target->Area(Region) & Source.rect().translated(target->Origin);
    for (const QRect& r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                target->Pixels.setPixel(
                    x, y, Source.pixel(x - target->Origin.x(), y - target->Origin.y()));
    return true;
}

} // namespace

// Whatever the window's image, pixel ratio, region and clip, writing into the painter's image
// through its area gives the bytes the toolkit's own drawing of the image gives.
TEST(PainterImage, GivesTheToolkitsPixels) {
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied};
    const QRegion clip = QRegion(0, 0, 60, 70) + QRegion(70, 20, 20, 20);
    for (const QImage::Format format : formats)
        for (const int ratio : {1, 2}) {
            const QImage source = NoiseImage(QSize(40, 30) * ratio);
            // Parts inside, across the source's edge and outside it.
            const QRegion region =
                QRegion(2, 3, 10, 8) + QRegion(30, 20, 20, 20) + QRegion(-5, 25, 8, 9);
            TPaintedWindow expected(format, clip), blitted(format, clip);
            expected.Paint(ratio, [&](QPainter& P) {
                for (const QRect& r : region)
                    P.drawImage(QRectF(r), source,
                                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio,
                                       r.height() * ratio));
            });
            blitted.Paint(ratio,
                          [&](QPainter& P) { EXPECT_TRUE(CopyInto(P, source, region, ratio)); });
            EXPECT_EQ(blitted.Image, expected.Image) << "format " << format << ", ratio " << ratio;
        }
}

TEST(PainterImage, LeavesToTheToolkitWhatIsNoPlainCopy) {
    const QImage source = NoiseImage(QSize(40, 30));
    const QRegion region(0, 0, 40, 30);
    const auto blits = [&](QImage::Format Format, qreal Ratio,
                           const std::function<void(QPainter&)>& Set) {
        TPaintedWindow window(Format, QRegion());
        const QImage before = window.Image;
        bool blitted = true;
        window.Paint(1, [&](QPainter& P) {
            Set(P);
            blitted = CopyInto(P, source, region, Ratio);
        });
        EXPECT_EQ(window.Image, before);
        return blitted;
    };
    const auto nothing = [](QPainter&) {};
    EXPECT_FALSE(blits(QImage::Format_RGB888, 1, nothing));
    EXPECT_FALSE(blits(QImage::Format_RGB32, 1.5, nothing));
    EXPECT_FALSE(blits(QImage::Format_RGB32, 1, [](QPainter& P) { P.rotate(90); }));
    EXPECT_FALSE(blits(QImage::Format_RGB32, 1, [](QPainter& P) { P.translate(0.5, 0); }));
    EXPECT_FALSE(blits(QImage::Format_RGB32, 1, [](QPainter& P) { P.setClipRect(0, 0, 9, 9); }));
}
