// Runs at the screen's pixel ratio: 1 normally, 2 where ctest sets QT_SCALE_FACTOR=2.
#include "WindowFixture.h"

#include "render/CutViews.h"
#include "render/OverlayShapes.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include <qpa/qwindowsysteminterface.h>

namespace {

class HiDpiTest : public WindowTest {
  protected:
    qreal Ratio() const { return Window->BxBig->devicePixelRatioF(); }

    // Moves the pointer to the middle of one device pixel of the drawing box.
    void HoverDevicePixel(QPoint device) {
        const QPointF logical((device.x() + 0.5) / Ratio(), (device.y() + 0.5) / Ratio());
        QMouseEvent e(QEvent::MouseMove, logical, Window->BxBig->mapToGlobal(logical), Qt::NoButton,
                      Qt::NoButton, {});
        Window->Fixed = false;
        QApplication::sendEvent(Window->BxBig, &e);
    }

    // Moves the pointer, no button held, to a logical position of the drawing box.
    void HoverLogical(QPointF logical) {
        QMouseEvent e(QEvent::MouseMove, logical, Window->BxBig->mapToGlobal(logical), Qt::NoButton,
                      Qt::NoButton, {});
        QApplication::sendEvent(Window->BxBig, &e);
    }
    bool UpArrowShown() const {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::UpArrowCursor;
    }
};

} // namespace

TEST_F(HiDpiTest, PictureHasTheDevicePixelsOfTheBox) {
    const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                               : 1.0;
    EXPECT_EQ(Ratio(), expected);
    const QSize device = (QSizeF(Window->BxBig->size()) * Ratio()).toSize();
    EXPECT_EQ(Window->BxBig->DeviceSize(), device);
    EXPECT_EQ(Window->BmpWidth, device.width() / 2 * 2);
    EXPECT_EQ(Window->BmpHeight, device.height() / 2 * 2);
    EXPECT_EQ(Window->BmpCanvas.Font.pixelSize(), std::lround(11 * Ratio()));
    // Markers keep their size on the screen, and their hit areas at least theirs.
    EXPECT_EQ(Window->MarkScale, std::lround(Ratio()));
    EXPECT_EQ(Window->HitScale, std::lround(std::ceil(Ratio())));
    const TRect tick = OverlaysOf(*Window).Ticks[TickXTop].HitArea;
    EXPECT_EQ(tick.Bottom - tick.Top, 10 * Window->HitScale);
    EXPECT_EQ(tick.Right - tick.Left, 9 * Window->HitScale);

    // What the box paints is the picture, pixel for pixel, not scaled up.
    const QImage painted = BoxShown();
    ASSERT_EQ(painted.size(), device);
    const QRect inner(Window->BmpWidth / 4, Window->BmpHeight / 3, Window->BmpWidth / 2, 3);
    EXPECT_EQ(painted.copy(inner), Window->Bmp.copy(inner).convertToFormat(QImage::Format_RGB32));
}

// The pointer picks the colour of the device pixel under it, in every view.
TEST_F(HiDpiTest, PickUnderThePointerIsTheDevicePixelShown) {
    TFoCube& w = *Window;
    w.ChGitt->setChecked(false); // no lines over the colours
    const struct {
        TPoint centre;
        double radius;
    } views[] = {{w.BoxCentre, w.SphereRadius},
                 {w.CentreLL, w.SphereRadius * w.SmallScale},
                 {w.CentreLR, w.SphereRadius * w.SmallScale},
                 {w.CentreUL, w.SphereRadius * w.SmallScale},
                 {w.CentreUR, w.SphereRadius * w.SmallScale}};
    int checked = 0;
    for (int v = 0; v < 5; ++v) {
        const bool main = v == 0;
        // The centre and points near the edge of the view's circle.
        for (const double reach : {0.0, 0.45, 0.75})
            for (const double angle : {0.3, 2.0, 4.1}) {
                const QPoint device(
                    views[v].centre.X + int(reach * views[v].radius * std::cos(angle)),
                    views[v].centre.Y + int(reach * views[v].radius * std::sin(angle)));
                HoverDevicePixel(device);
                Settle();
                const int32_t dx = device.x() - views[v].centre.X,
                              dy = device.y() - views[v].centre.Y;
                TPackedColor exact = 0;
                const std::array<TCutView, 2> sides = SideCutViews(w);
                const bool hit = main     ? w.PickCutView(dx, dy, MainCutView(w), exact)
                                 : v == 1 ? w.PickCutView(dx, dy, sides[0], exact)
                                 : v == 2 ? w.PickCutView(dx, dy, sides[1], exact)
                                          : w.PickCubeView(dx, dy, v == 3, exact, w.SmallScale);
                if (!hit)
                    continue;
                EXPECT_EQ(w.SwatchColor, exact)
                    << "view " << v << " at " << device.x() << "," << device.y();
                if (main) {
                    // The picture under the dots, pixel for pixel what the screen shows.
                    const TPackedColor shown = PictureColor(device.x(), device.y());
                    for (int i = 0; i < 3; ++i)
                        EXPECT_LE(std::abs(ColorByte(shown, i) - ColorByte(exact, i)), 1);
                }
                ++checked;
            }
    }
    EXPECT_GT(checked, 20);
}

// The pointer as the window system reports it, at whole device pixels of the screen, picks the
// colour shown at that pixel: also at fractional ratios, where a widget gets its position rounded
// to whole logical pixels. Pixels under a tick or a dot show no picked colour, hence the margin.
TEST_F(HiDpiTest, PickFromTheWindowSystemIsThePixelShown) {
    TFoCube& w = *Window;
    w.ChGitt->setChecked(false); // no lines over the colours
    Settle();
    QWindow* const window = w.windowHandle();
    const qreal r = Ratio();
    const QPoint boxInWindow = (QPointF(w.BxBig->mapTo(&w, QPoint())) * r).toPoint();
    const QPoint windowOnScreen = (QPointF(w.mapToGlobal(QPoint())) * r).toPoint();
    const QSize box = w.BxBig->DeviceSize();
    int points = 0, exact = 0;
    for (int y = box.height() / 12; y < box.height(); y += box.height() / 12 + 1)
        for (int x = box.width() / 24; x < box.width(); x += box.width() / 24 + 1) {
            const QPoint device(x, y);
            const QPoint inWindow = boxInWindow + device;
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                window, inWindow, windowOnScreen + inWindow, Qt::NoButton, Qt::NoButton,
                QEvent::MouseMove);
            Settle();
            const QRgb shown = BoxOnScreen().pixel(device);
            if (shown == qRgb(255, 255, 255))
                continue; // beside the views: nothing to pick
            ++points;
            const QRgb swatch = w.BxAkt->grab().toImage().pixel(w.BxAkt->rect().center() * r);
            if (std::abs(qRed(swatch) - qRed(shown)) <= 1 &&
                std::abs(qGreen(swatch) - qGreen(shown)) <= 1 &&
                std::abs(qBlue(swatch) - qBlue(shown)) <= 1)
                ++exact;
        }
    ASSERT_GT(points, 60);
    EXPECT_GE(exact, 0.97 * points) << exact << " of " << points << " at ratio " << r;
}

// The hit areas of the apex and the markers keep their size in logical pixels: the pointer finds
// each one at its logical place, just inside its edges but not just beyond them.
TEST_F(HiDpiTest, HitAreasAreFoundAtLogicalPositions) {
    TFoCube& w = *Window;
    w.Redraw();
    w.Fixed = true; // hovering picks nothing, so the sections and their ticks stay
    const qreal r = Ratio();
    const TOverlays overlays = OverlaysOf(w);
    const struct {
        const char* marker;
        TTickKind tick;
        bool TFoCube::*over;
    } markers[] = {
        {"x top", TickXTop, &TFoCube::OverTickX},    {"x bottom", TickXBottom, &TFoCube::OverTickX},
        {"y left", TickYLeft, &TFoCube::OverTickY},  {"y right", TickYRight, &TFoCube::OverTickY},
        {"z left", TickZLeft, &TFoCube::OverTickZL}, {"z right", TickZRight, &TFoCube::OverTickZR}};
    for (const auto& m : markers) {
        const TRect& hit = overlays.Ticks[m.tick].HitArea; // device pixels
        const double left = hit.Left / r, top = hit.Top / r, right = hit.Right / r,
                     bottom = hit.Bottom / r, middleY = (top + bottom) / 2;
        const struct {
            QPointF at;
            bool over;
        } probes[] = {{{left + 0.5, top + 0.5}, true},
                      {{right - 0.5, bottom - 0.5}, true},
                      {{left - 0.5, middleY}, false},
                      {{right + 0.5, middleY}, false}};
        for (const auto& p : probes) {
            HoverLogical(p.at);
            EXPECT_EQ(w.*m.over, p.over) << m.marker << " at " << p.at.x() << "," << p.at.y();
            EXPECT_EQ(UpArrowShown(), p.over) << m.marker << " at " << p.at.x() << "," << p.at.y();
        }
    }
    // Less than 5 marker pixels from the apex: logical pixels at whole ratios.
    const QPointF apex((w.BoxCentre.X + w.MainCorners[7].x) / r,
                       (w.BoxCentre.Y + w.MainCorners[7].y) / r);
    HoverLogical(apex + QPointF(4 * w.MarkScale / r, 0));
    EXPECT_TRUE(w.OverApex);
    EXPECT_TRUE(UpArrowShown());
    HoverLogical(apex + QPointF(0, 6 * w.MarkScale / r));
    EXPECT_FALSE(w.OverApex);
    EXPECT_FALSE(UpArrowShown());
}

// Every caption's text, of the check boxes and of the slider-edits, lies wholly inside the visible
// area of each widget that holds it, in both arrangements: nothing is cut off.
TEST_F(HiDpiTest, EveryCaptionLiesInsideWhatHoldsIt) {
    for (int arrangement = 0; arrangement < 2; ++arrangement) {
        for (QWidget* w : Window->findChildren<QWidget*>()) {
            QRect text;
            QString name;
            if (auto* box = qobject_cast<QCheckBox*>(w)) {
                QStyleOptionButton option;
                option.initFrom(box);
                option.text = box->text();
                text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
                text.setWidth(
                    std::min(text.width(), box->fontMetrics().horizontalAdvance(box->text()) + 1));
                name = box->text();
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                const QSize size(label->fontMetrics().horizontalAdvance(label->text()),
                                 label->fontMetrics().height());
                text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size,
                                           label->contentsRect());
                name = label->text();
            } else {
                continue;
            }
            if (!w->isVisible())
                continue;
            for (QWidget* holder = w; holder; holder = holder->parentWidget()) {
                const QRect inHolder(w->mapTo(holder, text.topLeft()), text.size());
                EXPECT_TRUE(holder->rect().contains(inHolder))
                    << name.toStdString() << " in " << holder->metaObject()->className()
                    << ", arrangement " << arrangement << " text " << inHolder.x() << ","
                    << inHolder.y() << " " << inHolder.width() << "x" << inHolder.height()
                    << " holder " << holder->width() << "x" << holder->height();
                if (holder->isWindow())
                    break;
            }
        }
        QTest::keyClick(Window->windowHandle(), Qt::Key_F2);
        Settle();
    }
}

// Made as small as a window manager lets it, in either arrangement, the window still holds every
// control whole, each slider still shows its travel, and the captions of the views stay apart.
TEST_F(HiDpiTest, TheSmallestWindowHoldsEveryControl) {
    for (int arrangement = 0; arrangement < 2; ++arrangement) {
        SCOPED_TRACE(arrangement ? "long sliders" : "normal");
        Window->resize(1, 1);
        Window->WMExitSizeMove();
        Settle();
        const QRect client = Window->rect();
        ASSERT_LT(client.width(), 792);
        ASSERT_LT(client.height(), 573);
        // Never larger than the work area, which the offscreen screen at twice the pixels
        // makes smaller than the normal arrangement needs.
        const QSize room = Window->screen()->availableGeometry().size() -
                           (Window->frameGeometry().size() - Window->size());
        EXPECT_TRUE(client.width() <= room.width() && client.height() <= room.height());
        if (client.width() == room.width() || client.height() == room.height()) {
            QTest::keyClick(Window->windowHandle(), Qt::Key_F2);
            Settle();
            continue;
        }
        for (QWidget* w : Window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w == Window->BuFoc)
                continue;
            const QRect inWindow(w->mapTo(Window.get(), QPoint()), w->size());
            EXPECT_TRUE(client.contains(inWindow))
                << w->metaObject()->className() << " " << w->objectName().toStdString() << " at "
                << inWindow.x() << "," << inWindow.y() << " " << inWindow.width() << "x"
                << inWindow.height();
            // A check box is wider than its text, which another test keeps inside its column.
            if (qobject_cast<QCheckBox*>(w))
                continue;
            for (QWidget* holder = w->parentWidget(); holder != Window.get();
                 holder = holder->parentWidget())
                EXPECT_TRUE(holder->rect().contains(QRect(w->mapTo(holder, QPoint()), w->size())))
                    << w->metaObject()->className() << " outside its "
                    << holder->metaObject()->className();
        }
        for (const TMultEdits* group :
             {&Window->MuRGB, &Window->MuHSL, &Window->MuCub, &Window->MuSch})
            for (const auto& edit : *group)
                EXPECT_GE(edit->Slider->height(), 4 * 12)
                    << edit->CaptionLabel->text().toStdString();

        // The captions of the views, placed as the frame places them.
        const QFontMetrics captions(Window->BmpCanvas.Font);
        const int w = Window->BmpWidth, h = Window->BmpHeight;
        const auto box = [&](const char* Text, int X, int Y, int HAlign, bool Bottom) {
            const QSize size(captions.horizontalAdvance(QString::fromLatin1(Text)),
                             captions.height());
            const int left = HAlign < 0 ? X : HAlign == 0 ? X - size.width() / 2 : X - size.width();
            return QRect(QPoint(left, Bottom ? Y - size.height() : Y), size);
        };
        const QRect boxes[] = {box("U:x-y", 0, 0, -1, false), box("S:x-y", w / 2, 0, 0, false),
                               box("O:x-y", w, 0, 1, false),  box("S:x-z", 0, h, -1, true),
                               box("S:z-y", w, h, 1, true),   box("S:x-y", w / 2, h, 0, true)};
        // At least a blank apart, so that they do not read as one word.
        const int gap = captions.horizontalAdvance(QLatin1Char(' '));
        for (size_t i = 0; i < std::size(boxes); ++i)
            for (size_t j = i + 1; j < std::size(boxes); ++j)
                EXPECT_FALSE(boxes[i].adjusted(-gap, 0, gap, 0).intersects(boxes[j]))
                    << "captions " << i << " and " << j;

        QTest::keyClick(Window->windowHandle(), Qt::Key_F2);
        Settle();
    }
}

// On another screen, which may have another pixel ratio, the window lays itself out anew and asks
// for its least size again.
TEST_F(HiDpiTest, AnotherScreenAsksForTheLeastSizeAgain) {
    const QSize least = Window->minimumSize();
    ASSERT_GT(least.width(), 0);
    Window->setMinimumSize(0, 0);
    emit Window->windowHandle()->screenChanged(Window->screen());
    Settle();
    EXPECT_EQ(Window->minimumSize(), least);
}

// A press four logical pixels to either side of a marker's line, at its middle, takes the marker
// instead of fixing a colour, and the release lets it go.
TEST_F(HiDpiTest, HitAreasReachFourPixelsBesideTheMarkers) {
    TFoCube& w = *Window;
    w.Redraw();
    Settle();
    const qreal r = Ratio();
    const struct {
        const char* marker;
        TTickKind tick;
        bool TFoCube::*drag;
    } markers[] = {
        {"x top", TickXTop, &TFoCube::DragTickX},    {"x bottom", TickXBottom, &TFoCube::DragTickX},
        {"y left", TickYLeft, &TFoCube::DragTickY},  {"y right", TickYRight, &TFoCube::DragTickY},
        {"z left", TickZLeft, &TFoCube::DragTickZL}, {"z right", TickZRight, &TFoCube::DragTickZR}};
    for (const auto& m : markers)
        for (const double side : {-4.0, 4.0}) {
            const TTick tick = OverlaysOf(w).Ticks[m.tick];
            const bool vertical = tick.From.X == tick.To.X;
            // The line's middle, in logical pixels: a pen of even width lies about its
            // coordinate.
            const QPointF middle((tick.From.X + tick.To.X) / 2.0 / r,
                                 (tick.From.Y + tick.To.Y) / 2.0 / r);
            const QPointF at = middle + (vertical ? QPointF(side, 0) : QPointF(0, side));
            w.Fixed = false;
            QTest::mouseMove(w.BxBig, at.toPoint());
            QTest::mousePress(w.BxBig, Qt::LeftButton, {}, at.toPoint());
            EXPECT_TRUE(w.*m.drag) << m.marker << " at " << side;
            EXPECT_FALSE(w.Fixed) << m.marker << " at " << side;
            QTest::mouseRelease(w.BxBig, Qt::LeftButton, {}, at.toPoint());
            EXPECT_FALSE(w.*m.drag) << m.marker << " at " << side;
        }
}

namespace {

QRect ToQRect(const TRect& R) {
    return QRect(QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1));
}

} // namespace

// A marker dragged over a view's caption would invert part of it: the caption gives way and is
// shown whole, pixel for pixel as it stood before, where no marker covers it.
TEST_F(HiDpiTest, ACaptionGivesWayToAMarker) {
    TFoCube& w = *Window;
    w.Redraw();
    Settle();
    const qreal r = Ratio();
    const QRect caption = w.BmpCanvas.TextBox(0, 0, TA_LEFT | TA_TOP, QStringLiteral("U:x-y"));
    const QImage clean = BoxOnScreen().copy(caption);
    const TTick start = OverlaysOf(w).Ticks[TickYLeft];
    ASSERT_FALSE(ToQRect(start.Bounds).intersects(caption));

    // The y marker dragged up to the caption's middle row.
    const QPointF from((start.From.X + start.To.X) / 2.0 / r, start.From.Y / r);
    const QPointF to(from.x(), caption.center().y() / r);
    QTest::mousePress(w.BxBig, Qt::LeftButton, {}, from.toPoint());
    QMouseEvent move(QEvent::MouseMove, to, w.BxBig->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(w.BxBig, &move);
    QTest::mouseRelease(w.BxBig, Qt::LeftButton, {}, to.toPoint());
    Settle();
    const QRect marker = ToQRect(OverlaysOf(w).Ticks[TickYLeft].Bounds);
    ASSERT_TRUE(marker.intersects(caption)) << "the marker lies over the caption's place";

    const QImage shown = BoxOnScreen();
    int whole = 0;
    for (int down = 0; down <= 3 * caption.height(); ++down) {
        const QRect moved = caption.translated(0, down);
        whole += !moved.intersects(marker) && shown.copy(moved) == clean;
    }
    EXPECT_EQ(whole, 1) << "the caption shown once, whole and clear of the marker";
}
