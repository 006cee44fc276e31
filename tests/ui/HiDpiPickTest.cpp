// The colour the pointer picks, read as the user reads it (the swatch in the backing store),
// against the pixel under the pointer. Runs at the screen's pixel ratio: 1 normally, and the
// fractional and double ratios that ctest sets.
#include "WindowFixture.h"

#include <QCheckBox>
#include <array>
#include <qpa/qwindowsysteminterface.h>
#include <vector>

namespace {

constexpr QRgb White = qRgb(255, 255, 255);

std::string Hex(QRgb C) {
    return QString::asprintf("#%02x%02x%02x", qRed(C), qGreen(C), qBlue(C)).toStdString();
}

const char* const ViewNames[] = {"main", "lower left", "lower right", "upper left", "upper right"};

struct TProbe {
    int View;
    QPoint Device; // a device pixel of the drawing box
};

class HiDpiPickTest : public WindowTest {
  protected:
    qreal Ratio() const { return Window->BxBig->devicePixelRatioF(); }

    // The pointer at a device pixel of the box, as the window system reports it: at whole
    // device pixels of the screen.
    void MoveTo(QPoint Device) {
        const qreal r = Ratio();
        const QPoint boxInWindow =
            (QPointF(Window->BxBig->mapTo(Window.get(), QPoint())) * r).toPoint();
        const QPoint windowOnScreen = (QPointF(Window->mapToGlobal(QPoint())) * r).toPoint();
        const QPoint inWindow = boxInWindow + Device;
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            Window->windowHandle(), inWindow, windowOnScreen + inWindow, Qt::NoButton, Qt::NoButton,
            QEvent::MouseMove);
        Settle();
    }

    // The middle of the swatch as the backing store holds it.
    QRgb SwatchOnScreen() const {
        const QImage window = Window->backingStore()->handle()->toImage();
        const QPoint centre = Window->BxAkt->mapTo(Window.get(), Window->BxAkt->rect().center());
        return window.pixel((QPointF(centre) * Window->devicePixelRatioF()).toPoint()) |
               0xFF000000u;
    }

    QRgb Picture(QPoint Device) const { return Window->Bmp.pixel(Device) | 0xFF000000u; }

    struct TView {
        TPoint Centre;
        double Radius;
    };
    std::array<TView, 5> Views() const {
        const TFoCube& w = *Window;
        const double small = w.SphereRadius * w.SmallScale;
        return {TView{w.BoxCentre, w.SphereRadius}, TView{w.CentreLL, small},
                TView{w.CentreLR, small}, TView{w.CentreUL, small}, TView{w.CentreUR, small}};
    }

    // A square grid over each view's circle, nine points across, the main view first and each
    // view's centre last: the lower views then show the sections through the main view's centre.
    std::vector<TProbe> GridProbes() const {
        std::vector<TProbe> probes;
        const std::array<TView, 5> views = Views();
        for (int v = 0; v < 5; ++v) {
            const double step = 0.9 * views[v].Radius / 4;
            const auto at = [&](int i, int j) {
                return TProbe{v, QPoint(views[v].Centre.X + int(std::lround(i * step)),
                                        views[v].Centre.Y + int(std::lround(j * step)))};
            };
            for (int j = -4; j <= 4; ++j)
                for (int i = -4; i <= 4; ++i)
                    if (i * i + j * j <= 16 && (i != 0 || j != 0))
                        probes.push_back(at(i, j));
            probes.push_back(at(0, 0));
        }
        return probes;
    }

    void SetGrid(bool On) {
        Window->ChGitt->setChecked(On);
        Settle();
    }
};

} // namespace

// Wherever the pixel under the pointer shows a section or a face, the swatch shows that pixel's
// bytes; where a dot or a tick covers it, the bytes of the picture beneath.
TEST_F(HiDpiPickTest, SwatchShowsThePixelUnderThePointer) {
    SetGrid(false); // the picture then holds the fills alone
    std::array<int, 5> compared{};
    for (const TProbe& probe : GridProbes()) {
        MoveTo(probe.Device);
        const QRgb beneath = Picture(probe.Device);
        if (beneath == White)
            continue; // beside the section or the cube: nothing is picked
        const QRgb shown = BoxOnScreen().pixel(probe.Device);
        const QRgb swatch = SwatchOnScreen();
        EXPECT_EQ(Hex(swatch), Hex(beneath))
            << ViewNames[probe.View] << " at " << probe.Device.x() << "," << probe.Device.y()
            << ", on the screen " << Hex(shown) << ", ratio " << Ratio();
        compared[probe.View] += shown == beneath;
    }
    for (int v = 0; v < 5; ++v)
        EXPECT_GE(compared[v], 20) << ViewNames[v] << " at ratio " << Ratio();
}

// The cube's edges and the faces' outlines lie where faces meet and over the sections: under a
// line the pointer picks the fill beneath it, and where faces meet, the face whose fill the pixel
// shows.
TEST_F(HiDpiPickTest, UnderALineAndWhereFacesMeetThePickIsTheFillShown) {
    SetGrid(false);
    const QImage fills = Window->Bmp.copy();
    SetGrid(true);
    const QImage lined = Window->Bmp.copy();
    // The line pixels of the main and the upper views (the lower views change with the
    // pointer), a few of each view's.
    std::vector<TProbe> probes;
    const auto views = Views();
    for (const int v : {0, 3, 4}) {
        std::vector<QPoint> onLines;
        const int r = int(views[v].Radius * 0.95);
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x) {
                const QPoint p(views[v].Centre.X + x, views[v].Centre.Y + y);
                if (x * x + y * y < r * r && fills.pixel(p) != lined.pixel(p) &&
                    (fills.pixel(p) | 0xFF000000u) != White)
                    onLines.push_back(p);
            }
        const size_t stride = std::max<size_t>(1, onLines.size() / 25);
        for (size_t k = 0; k < onLines.size(); k += stride)
            probes.push_back({v, onLines[k]});
    }
    for (const bool grid : {true, false}) {
        SetGrid(grid);
        std::array<int, 5> compared{};
        for (const TProbe& probe : probes) {
            MoveTo(probe.Device);
            const QRgb fill = fills.pixel(probe.Device) | 0xFF000000u;
            const QRgb shown = BoxOnScreen().pixel(probe.Device);
            EXPECT_EQ(Hex(SwatchOnScreen()), Hex(fill))
                << ViewNames[probe.View] << " at " << probe.Device.x() << "," << probe.Device.y()
                << (grid ? " under a line " : " ") << Hex(shown) << ", ratio " << Ratio();
            ++compared[probe.View];
        }
        for (const int v : {0, 3, 4})
            EXPECT_GE(compared[v], 10)
                << ViewNames[v] << (grid ? " with" : " without") << " the grid, ratio " << Ratio();
    }
}
