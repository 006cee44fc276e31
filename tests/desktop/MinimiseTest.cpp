// Minimised and restored through the window manager: the window shows again what it showed, and
// a running animation, which sleeps meanwhile, moves again.
#include "DesktopFixture.h"

class DesktopMinimise : public DesktopTest {
  protected:
    void MinimiseAndRestore() {
        Minimise();
        ASSERT_TRUE(WaitUntil([this] { return !Viewable(); })) << "the window stays on the screen";
        Restore();
        ASSERT_TRUE(WaitUntil([this] { return Viewable(); })) << "the window does not come back";
    }
};

// The colour fixed by a click and its dot are still there, and so are the numbers.
TEST_F(DesktopMinimise, TheFixedColourAndItsDotStay) {
    const TWindowMap map = Map();
    Click(map.MainCentre() + QPoint(30, 20));
    const QImage before = SettledShot();
    MinimiseAndRestore();
    const QImage after = SettledShot();
    EXPECT_TRUE(SameRegion(before, after, map.Box())) << "the picture or the dot changed";
    EXPECT_TRUE(SameRegion(before, after, map.Swatch())) << "the colour changed";
    for (const TSliderEditId id : {TSliderEditId::Rot, TSliderEditId::Gruen, TSliderEditId::Blau})
        EXPECT_EQ(Number(after, map, id), Number(before, map, id));
}

TEST_F(DesktopMinimise, TheAnimationMovesAgain) {
    const TWindowMap map = Map();
    Click(map.Animation().topLeft() + QPoint(6, map.Animation().height() / 2));
    const auto moves = [&] {
        QImage first = Shot(), later;
        return WaitFor([&](const QImage& s) { return !SameRegion(first, s, map.Box()); }, later);
    };
    ASSERT_TRUE(moves()) << "the animation did not start";
    MinimiseAndRestore();
    EXPECT_TRUE(moves()) << "the animation did not go on after the restore";
    Click(map.Animation().topLeft() + QPoint(6, map.Animation().height() / 2));
}
