// The window as it first appears: caption, size, place on the desktop and where the keyboard is.
#include "DesktopFixture.h"

namespace {

// Pixels of the grid's grey lines (and of the labels' grey edges, which stay) in R.
int GreyPixels(const QImage& Screen, const QRect& R) {
    int count = 0;
    for (int y = R.top(); y <= R.bottom(); ++y)
        for (int x = R.left(); x <= R.right(); ++x) {
            const QRgb p = Screen.pixel(x, y);
            count += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 60 && qRed(p) < 240;
        }
    return count;
}

} // namespace

using DesktopStart = DesktopTest;

TEST_F(DesktopStart, CaptionSizeAndPlaceOnTheWorkArea) {
    EXPECT_EQ(Caption(),
              QStringLiteral("Schnitte durch den RGB-Farbwürfel mit HSL-Werten  (F1: Hilfe)"));
    const QRect client = ClientRect();
    EXPECT_EQ(client.width(), 792);
    EXPECT_EQ(client.height(), 573);

    const QMargins frame = FrameExtents();
    EXPECT_GT(frame.top(), 0) << "openbox gave the window no title bar";
    const QRect outer = client.marginsAdded(frame);
    const QRect area = Desktop->WorkArea();
    // Doubled centres, so that odd sizes stay whole numbers.
    const QPoint outerCentre2 = outer.topLeft() * 2 + QPoint(outer.width(), outer.height());
    const QPoint areaCentre2 = area.topLeft() * 2 + QPoint(area.width(), area.height());
    EXPECT_LE(std::abs(outerCentre2.x() - areaCentre2.x()), 4)
        << "frame " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
        << outer.height();
    EXPECT_LE(std::abs(outerCentre2.y() - areaCentre2.y()), 4)
        << "frame " << outer.x() << "," << outer.y() << " " << outer.width() << "x"
        << outer.height();
}

TEST_F(DesktopStart, KeyboardFocusIsOnGitter) {
    const TWindowMap map = Map();
    const QImage before = SettledShot();
    const int gridBefore = GreyPixels(before, map.Box());

    // Space toggles the focused check box: the grid goes, and with it the check mark.
    Key(QStringLiteral("space"));
    QImage after;
    EXPECT_TRUE(WaitFor(
        [&](const QImage& screen) { return GreyPixels(screen, map.Box()) < gridBefore / 2; },
        after))
        << "grey pixels in the drawing box: " << gridBefore << " before, "
        << GreyPixels(after, map.Box()) << " after";
    EXPECT_FALSE(SameRegion(before, after, map.Gitter()));
}
