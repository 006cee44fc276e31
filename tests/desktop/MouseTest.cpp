// The mouse over the drawing box: hovering picks colours, a click fixes and releases them, the
// apex and the section markers can be dragged, the wheel moves "z-S" or the focused slider.
#include "DesktopFixture.h"

#include "interaction/MouseControl.h"

#include <cmath>
#include <numbers>

namespace {

// A point near Around whose neighbourhood shows one colour, off the grid lines, ticks and dots,
// so that the pixel under the pointer is the colour of the cube point there.
QPoint PlainPoint(const QImage& Screen, QPoint Around) {
    for (int radius = 6; radius < 40; radius += 3)
        for (const QPoint direction :
             {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)}) {
            const QPoint p = Around + direction * radius;
            const QRgb centre = Screen.pixel(p);
            if (Near(centre, qRgb(255, 255, 255), 8))
                continue;
            // The small views change by a few steps per pixel; a line differs by far more.
            bool plain = true;
            for (int dy = -2; dy <= 2 && plain; ++dy)
                for (int dx = -2; dx <= 2 && plain; ++dx)
                    plain = Near(Screen.pixel(p + QPoint(dx, dy)), centre, 12);
            if (plain)
                return p;
        }
    ADD_FAILURE() << "no plain colour near " << Around.x() << "," << Around.y();
    return Around;
}

QRect OnScreen(const TWindowMap& Map, const TRect& R) {
    return QRect(Map.InBox({R.Left, R.Top}), Map.InBox({R.Right - 1, R.Bottom - 1}));
}

std::string Hex(QRgb C) {
    return QString::asprintf("#%02x%02x%02x", qRed(C), qGreen(C), qBlue(C)).toStdString();
}

} // namespace

class DesktopMouse : public DesktopTest {
  protected:
    // Waits until the swatch shows Colour within 1 per channel.
    bool SwatchShows(const TWindowMap& Map, QRgb Colour, QImage& Last) {
        return WaitFor(
            [&](const QImage& screen) { return Near(screen.pixel(Map.Swatch().center()), Colour); },
            Last);
    }
};

TEST_F(DesktopMouse, HoverPicksTheColourUnderThePointerInEveryView) {
    const TWindowMap map = Map();
    const TCubeState& s = map.Scene;
    const struct {
        const char* View;
        TPoint Centre;
    } views[] = {{"main", s.BoxCentre},
                 {"lower left", s.CentreLL},
                 {"lower right", s.CentreLR},
                 {"upper left", s.CentreUL},
                 {"upper right", s.CentreUR}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.View);
        const QImage before = SettledShot();
        const QPoint p = PlainPoint(before, map.InBox(view.Centre));
        MoveTo(p);
        QImage after;
        EXPECT_TRUE(SwatchShows(map, before.pixel(p), after))
            << "under the pointer " << Hex(before.pixel(p)) << ", swatch "
            << Hex(after.pixel(map.Swatch().center()));
    }

    // Over the main view the x and y sections follow the pointer, and with them the side cuts.
    MoveTo(map.MainCentre() + QPoint(-40, -30));
    const QImage first = SettledShot();
    MoveTo(map.MainCentre() + QPoint(50, 35));
    QImage second;
    EXPECT_TRUE(WaitFor(
        [&](const QImage& screen) {
            return !SameRegion(first, screen, OnScreen(map, s.RectLL)) &&
                   !SameRegion(first, screen, OnScreen(map, s.RectLR));
        },
        second));
}

TEST_F(DesktopMouse, ClickFixesTheColourAndAnotherClickReleasesIt) {
    const TWindowMap map = Map();
    const QPoint centre = map.MainCentre();
    QImage screen = SettledShot();
    const QPoint first = PlainPoint(screen, centre + QPoint(-60, -20));
    const QRgb fixed = screen.pixel(first);
    MoveTo(first);
    ASSERT_TRUE(SwatchShows(map, fixed, screen));
    Click(first);

    const QPoint second = PlainPoint(screen, centre + QPoint(60, 40));
    ASSERT_FALSE(Near(screen.pixel(second), fixed, 8)) << "pick two points of other colours";
    MoveTo(second);
    screen = SettledShot();
    EXPECT_TRUE(Near(screen.pixel(map.Swatch().center()), fixed))
        << "the fixed colour " << Hex(fixed) << " gave way to "
        << Hex(screen.pixel(map.Swatch().center()));

    Click(second);
    const QImage released = SettledShot();
    const QPoint third = PlainPoint(released, centre + QPoint(20, 60));
    MoveTo(third);
    EXPECT_TRUE(SwatchShows(map, released.pixel(third), screen))
        << "after the second click the colour no longer follows the pointer";
}

TEST_F(DesktopMouse, DraggingTheApexTiltsAndTurnsTheCube) {
    const TWindowMap map = Map();
    const QPoint apex = map.Apex();
    // Up and to the right of the centre, half way to the rim.
    const QPoint drop = map.MainCentre() + QPoint(40, -int(map.Scene.SphereRadius * 0.5));
    Drag(apex, drop);

    const QPoint d = drop - map.MainCentre();
    const double radius = std::hypot(d.x(), d.y()) / map.Scene.SphereRadius;
    const int kipp = int(std::nearbyint(TiltFromRadius(radius) * 180 / std::numbers::pi));
    const int dreh = int(std::nearbyint(-std::atan2(d.y(), d.x()) * 180 / std::numbers::pi));
    QImage screen;
    EXPECT_TRUE(WaitForNumber(map, TSliderEditId::Kipp, kipp, screen))
        << "Kipp shows " << Number(screen, map, TSliderEditId::Kipp).value_or(-999);
    EXPECT_TRUE(WaitForNumber(map, TSliderEditId::Dreh, dreh, screen))
        << "Dreh shows " << Number(screen, map, TSliderEditId::Dreh).value_or(-999);
}

TEST_F(DesktopMouse, DraggingAMarkerMovesItsSection) {
    const TWindowMap map = Map();
    const TCubeState& s = map.Scene;
    const auto step = [&s](int Pixels) { return int(s.PosToStep(Pixels / s.SmallScale)); };
    // With every section at 0 the ticks stand at the middle of the small views' borders; the
    // z tick of the lower right view moves with "z-S", which the drag before it has set.
    const int zLeft = step(-25);
    const int tickZ = int(std::nearbyint(s.StepToPos(zLeft) * s.SmallScale));
    const struct {
        const char* Marker;
        QPoint Grab, Offset;
        TSliderEditId Section;
        int Expected;
    } markers[] = {
        {"x, top of the upper right view", map.InBox({s.CentreUR.X, s.RectUR.Top + 2}),
         QPoint(40, 0), TSliderEditId::XS, step(40)},
        {"y, left of the upper left view", map.InBox({s.RectUL.Left + 2, s.CentreUL.Y}),
         QPoint(0, 30), TSliderEditId::YS, step(30)},
        {"z, left of the lower left view", map.InBox({s.RectLL.Left + 2, s.CentreLL.Y}),
         QPoint(0, 25), TSliderEditId::ZS, zLeft},
        {"z, bottom of the lower right view",
         map.InBox({s.CentreLR.X - tickZ, s.RectLR.Bottom - 3}), QPoint(-35, 0), TSliderEditId::ZS,
         step(tickZ + 35)},
    };
    for (const auto& marker : markers) {
        SCOPED_TRACE(marker.Marker);
        Drag(marker.Grab, marker.Grab + marker.Offset);
        QImage screen;
        EXPECT_TRUE(WaitForNumber(map, marker.Section, marker.Expected, screen))
            << Kind(marker.Section).Caption << " shows "
            << Number(screen, map, marker.Section).value_or(-999) << ", not " << marker.Expected;
    }
}

TEST_F(DesktopMouse, WheelMovesTheMainSectionOrTheFocusedSlider) {
    const TWindowMap map = Map();
    // A click into the picture takes the focus off every slider.
    Click(map.Background());
    QImage screen;
    Wheel(map.MainCentre(), 1);
    EXPECT_TRUE(WaitForNumber(map, TSliderEditId::ZS, 15, screen))
        << "z-S shows " << Number(screen, map, TSliderEditId::ZS).value_or(-999);
    Wheel(map.MainCentre(), -2);
    EXPECT_TRUE(WaitForNumber(map, TSliderEditId::ZS, -15, screen))
        << "z-S shows " << Number(screen, map, TSliderEditId::ZS).value_or(-999);

    // A click on the track of "Dreh" gives it the focus (and may move it by a page).
    const QRect track = map.Slider(TSliderEditId::Dreh);
    Click(QPoint(track.center().x(), track.top() + track.height() / 5));
    const std::optional<int> dreh = Number(SettledShot(), map, TSliderEditId::Dreh);
    ASSERT_TRUE(dreh);
    Wheel(map.MainCentre(), 1);
    EXPECT_TRUE(WaitForNumber(map, TSliderEditId::Dreh, *dreh + 15, screen))
        << "Dreh shows " << Number(screen, map, TSliderEditId::Dreh).value_or(-999);
    EXPECT_EQ(Number(screen, map, TSliderEditId::ZS), -15);
}

TEST_F(DesktopMouse, NegativeSectionsShowTheirMinusSign) {
    const TWindowMap map = Map();
    const TCubeState& s = map.Scene;
    // Far enough left of the centre for a three-digit negative "x-S", still inside the circle.
    int dx = -1;
    while (s.PosToStep(dx) > -110 && dx * dx < s.SphereRadius * s.SphereRadius)
        --dx;
    const int expected = int(s.PosToStep(dx));
    ASSERT_LE(expected, -100);
    MoveTo(map.MainCentre() + QPoint(dx, 0));
    QImage screen;
    EXPECT_TRUE(WaitForNumber(map, TSliderEditId::XS, expected, screen))
        << "x-S shows " << Number(screen, map, TSliderEditId::XS).value_or(-999) << ", not "
        << expected;
}
