// Undo and redo through the window, and the reference colour: keys sent to the real window, the
// screen and the clipboard read back.
#include "DesktopFixture.h"

#include "scene/ColorDifference.h"

#include <QColor>
#include <functional>
#include <vector>

namespace {

// The parts of the screen that show the program's state: the drawing box, the swatch and every
// slider-edit. The check boxes are left out: the focus frame moves with the user's clicks, and
// undo does not move the focus.
bool SameState(const QImage& A, const QImage& B, const TWindowMap& Map) {
    if (!SameRegion(A, B, Map.Box()) || !SameRegion(A, B, Map.Swatch()))
        return false;
    for (int id = 0; id <= int(TSliderEditId::ZS); ++id)
        if (!SameRegion(A, B, Map.Field(TSliderEditId(id))) ||
            !SameRegion(A, B, Map.Slider(TSliderEditId(id))))
            return false;
    return true;
}

} // namespace

class DesktopUndo : public DesktopTest {
  protected:
    struct Move {
        const char* What;
        std::function<void()> Act;
        int SameAs; // the index of an earlier screen the state must come back to, or -1
    };

    // After each move the screen is taken; where a move names an earlier screen, the screen must
    // come back to it exactly, and elsewhere it must change.
    void Walk(const TWindowMap& Map, const std::vector<Move>& Moves) {
        std::vector<QImage> screens;
        for (const Move& move : Moves) {
            SCOPED_TRACE(move.What);
            move.Act();
            QImage screen;
            if (move.SameAs >= 0) {
                const QImage& earlier = screens.at(size_t(move.SameAs));
                if (!WaitFor([&](const QImage& shot) { return SameState(shot, earlier, Map); },
                             screen)) {
                    ADD_FAILURE() << "not as screen " << move.SameAs;
                    screen.save(QStringLiteral("/tmp/undo-%1.png").arg(screens.size()));
                    earlier.save(QStringLiteral("/tmp/undo-%1-expected.png").arg(screens.size()));
                }
            } else {
                screen = SettledShot();
                if (!screens.empty()) {
                    EXPECT_FALSE(SameState(screen, screens.back(), Map)) << "nothing changed";
                }
            }
            screens.push_back(screen);
        }
    }

    // A point of the main view away from its centre, where a click fixes a colour.
    static QPoint InMainView(const TWindowMap& Map) {
        return Map.MainCentre() + QPoint(-int(Map.Scene.SphereRadius / 3), 12);
    }
};

TEST_F(DesktopUndo, UndoBringsBackTheFixedColourAndItsDot) {
    const TWindowMap map = Map();
    Walk(map, {{"start", [] {}, -1},
               {"fix", [&] { Click(InMainView(map)); }, -1},
               {"turn the cube", [&] { Drag(map.Apex(), map.Apex() + QPoint(30, 25)); }, -1},
               {"undo", [&] { Key(QStringLiteral("ctrl+z")); }, 1},
               {"redo", [&] { Key(QStringLiteral("ctrl+shift+z")); }, 2}});
}

TEST_F(DesktopUndo, StepsGoBackAndForthInOrder) {
    const TWindowMap map = Map();
    const TCubeState& s = map.Scene;
    const QPoint tickX = map.InBox({s.CentreUR.X, s.RectUR.Top + 2});
    Walk(map, {{"start", [] {}, -1},
               {"drag the x marker", [&] { Drag(tickX, tickX + QPoint(30, 0)); }, -1},
               {"two wheel notches", [&] { Wheel(map.Background(), 2); }, -1},
               {"F2", [&] { Key(QStringLiteral("F2")); }, -1},
               {"undo F2", [&] { Key(QStringLiteral("ctrl+z")); }, 2},
               {"undo the wheel", [&] { Key(QStringLiteral("ctrl+z")); }, 1},
               {"undo the drag", [&] { Key(QStringLiteral("ctrl+z")); }, 0},
               {"redo the drag", [&] { Key(QStringLiteral("ctrl+shift+z")); }, 1},
               {"redo the wheel", [&] { Key(QStringLiteral("ctrl+y")); }, 2}});
}

// Ctrl+R keeps the colour as the reference, shown as the swatch's left quarter beside the colours
// the pointer picks; Ctrl+Alt+C copies both with their ΔE 2000, Ctrl+Alt+R swaps them and
// Ctrl+Shift+R forgets the reference.
TEST_F(DesktopUndo, TheReferenceStandsBesideTheColour) {
    const TWindowMap map = Map();
    const QRect swatch = map.Swatch();
    // Inside the band of the reference and inside the rest, clear of the focus frame's edge.
    const QPoint inBand = swatch.topLeft() + QPoint(swatch.width() / 8, swatch.height() / 2);
    const QPoint inRest = swatch.topLeft() + QPoint(swatch.width() * 5 / 8, swatch.height() / 2);
    const auto swatchShows = [&](QRgb Band, QRgb Rest) {
        QImage screen;
        return WaitFor(
            [&](const QImage& shot) {
                return shot.pixel(inBand) == Band && shot.pixel(inRest) == Rest;
            },
            screen);
    };

    MoveTo(InMainView(map));
    const QRgb first = SettledShot().pixel(inRest);
    Key(QStringLiteral("ctrl+r"));
    MoveTo(map.MainCentre() + QPoint(int(map.Scene.SphereRadius / 3), -20));
    QImage screen = SettledShot();
    const QRgb second = screen.pixel(inRest);
    ASSERT_NE(second, first) << "the pointer picked the same colour twice";
    EXPECT_TRUE(swatchShows(first, second));

    Key(QStringLiteral("ctrl+alt+c"));
    const auto lab = [](QRgb C) { return RGBToLab(qRed(C), qGreen(C), qBlue(C)); };
    const QString expected =
        QStringLiteral("%1 %2 ΔE00 %3")
            .arg(QColor(second).name().toUpper(), QColor(first).name().toUpper())
            .arg(DeltaE2000(lab(second), lab(first)), 0, 'f', 2);
    EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == expected; }))
        << ClipboardText().toStdString() << " instead of " << expected.toStdString();

    Key(QStringLiteral("ctrl+alt+r"));
    EXPECT_TRUE(swatchShows(second, first));
    Key(QStringLiteral("ctrl+c"));
    EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == QColor(first).name().toUpper(); }))
        << ClipboardText().toStdString();

    Key(QStringLiteral("ctrl+shift+r"));
    EXPECT_TRUE(swatchShows(first, first));
}
