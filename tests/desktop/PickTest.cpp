// The colour the pointer picks, as the user checks it with a screen picker: the swatch on the
// screen shows the very bytes of the screen pixel under the pointer.
#include "DesktopFixture.h"

#include <QDeadlineTimer>
#include <QThread>
#include <vector>

namespace {

std::string Hex(QRgb C) {
    return QString::asprintf("#%02x%02x%02x", qRed(C), qGreen(C), qBlue(C)).toStdString();
}

} // namespace

class DesktopPick : public ScaledDesktopTest {
  protected:
    // A screenshot once the swatch shows the pixel under the pointer, or the last one taken
    // within five seconds: the program answers a move within far less. A pixel that shows no fill
    // ends the wait at once; the view under the pointer does not change with the move.
    QImage ShotOnceAnswered(QPoint Swatch, QPoint Pointer) const {
        const QDeadlineTimer deadline(5000);
        for (;;) {
            QImage screen = Shot();
            if (!ShowsAFill(screen, Pointer) || screen.pixel(Swatch) == screen.pixel(Pointer) ||
                deadline.hasExpired())
                return screen;
            QThread::msleep(20);
        }
    }
};

TEST_P(DesktopPick, SwatchShowsTheScreenPixelUnderThePointer) {
    const TWindowMap map = LogicalMap();
    const TCubeState& s = map.Scene;
    const QPoint swatch = OnScreen(map.Swatch().center());
    Click(OnScreen(map.Gitter().center())); // the grid off: the views show their fills alone
    SettledShot();
    const double small = s.SphereRadius * s.SmallScale;
    const struct {
        const char* Name;
        TPoint Centre;
        double Radius;
    } views[] = {{"main", s.BoxCentre, s.SphereRadius},
                 {"lower left", s.CentreLL, small},
                 {"lower right", s.CentreLR, small},
                 {"upper left", s.CentreUL, small},
                 {"upper right", s.CentreUR, small}};
    int total = 0;
    for (const auto& view : views) {
        SCOPED_TRACE(view.Name);
        int compared = 0;
        const double step = 0.85 * view.Radius / 3;
        // The centre last: the lower views then show the sections through the main view's.
        std::vector<QPoint> grid;
        for (int j = -3; j <= 3; ++j)
            for (int i = -3; i <= 3; ++i)
                if (i * i + j * j <= 9 && (i != 0 || j != 0))
                    grid.push_back(QPoint(i, j));
        grid.push_back(QPoint(0, 0));
        for (const QPoint g : grid) {
            const QPoint p = OnScreen(map.InBox({view.Centre.X + int(std::lround(g.x() * step)),
                                                 view.Centre.Y + int(std::lround(g.y() * step))}));
            MoveTo(p);
            const QImage screen = ShotOnceAnswered(swatch, p);
            if (!ShowsAFill(screen, p))
                continue;
            EXPECT_EQ(Hex(screen.pixel(swatch)), Hex(screen.pixel(p)))
                << "swatch and the pixel under the pointer at " << p.x() << "," << p.y();
            ++compared;
        }
        EXPECT_GE(compared, 15);
        total += compared;
    }
    EXPECT_GE(total, 100);
}

INSTANTIATE_TEST_SUITE_P(Scales, DesktopPick, testing::Values(1.0, 1.5, 2.0),
                         [](const testing::TestParamInfo<double>& Info) {
                             return "scale" +
                                    QString::number(Info.param).replace('.', '_').toStdString();
                         });
