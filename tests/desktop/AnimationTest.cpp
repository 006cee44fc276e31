// The animation: switched on by its check box, it keeps turning the cube until switched off.
#include "DesktopFixture.h"

namespace {

// A field that cannot be read is an empty value, and two empty values compare equal, so equality
// alone does not prove that the angles were read.
struct TAngles {
    std::optional<int> Kipp, Dreh, Rota;
    bool operator==(const TAngles&) const = default;
};

} // namespace

class DesktopAnimation : public DesktopTest {
  protected:
    TAngles Angles(const QImage& Screen, const TWindowMap& Map) const {
        return {Number(Screen, Map, TSliderEditId::Kipp), Number(Screen, Map, TSliderEditId::Dreh),
                Number(Screen, Map, TSliderEditId::Rota)};
    }
};

TEST_F(DesktopAnimation, TurnsTheCubeUntilSwitchedOff) {
    const TWindowMap map = Map();
    const QPoint box = map.Animation().topLeft() + QPoint(6, map.Animation().height() / 2);
    const TAngles start = Angles(SettledShot(), map);
    Click(box);
    // Between screenshots the angles keep changing.
    QImage screen;
    TAngles seen = start;
    // Each change is measured against the last angles seen, not against the start: the lambda
    // stores the new reading before it returns true.
    for (int change = 0; change < 3; ++change)
        ASSERT_TRUE(WaitFor(
            [&](const QImage& s) {
                const TAngles now = Angles(s, map);
                if (now == seen)
                    return false;
                seen = now;
                return true;
            },
            screen))
            << "the angles stopped changing after " << change << " changes";

    // The pointer still rests on the check box, so this click sends only the button press and
    // release, with no move before it.
    Click(box);
    const QImage stopped = SettledShot();
    const TAngles last = Angles(stopped, map);
    EXPECT_TRUE(last.Kipp && last.Dreh && last.Rota);
    // Still, a moment later.
    EXPECT_EQ(Angles(SettledShot(), map), last);
    EXPECT_TRUE(SameRegion(stopped, SettledShot(), map.Box()));
}
