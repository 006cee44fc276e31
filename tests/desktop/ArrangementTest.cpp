// The two arrangements of the controls: F2 or a click on the background of the right-hand
// column switches between them; a click on the swatch does not.
#include "DesktopFixture.h"

using DesktopArrangement = DesktopTest;

TEST_F(DesktopArrangement, F2SwitchesToLongSlidersAndBackAndKeepsTheFocus) {
    const TWindowMap normal = Map();
    const TWindowMap big = normal.After(normal.Client, true);
    QImage screen;
    Key(QStringLiteral("F2"));
    EXPECT_TRUE(WaitFor([&](const QImage& s) { return ShowsLayout(s, big); }, screen))
        << "no second column and narrower drawing box after F2";
    Key(QStringLiteral("F2"));
    const TWindowMap again = big.After(normal.Client, false);
    EXPECT_TRUE(WaitFor([&](const QImage& s) { return ShowsLayout(s, again); }, screen))
        << "F2 again did not return to the first arrangement";

    // "Kipp" moves into the second column and keeps the keyboard focus: the wheel still moves it.
    const QRect track = again.Slider(TSliderEditId::Kipp);
    Click(QPoint(track.center().x(), track.top() + track.height() / 5));
    const std::optional<int> kipp = Number(SettledShot(), again, TSliderEditId::Kipp);
    ASSERT_TRUE(kipp);
    Key(QStringLiteral("F2"));
    Wheel(big.Background(), 1);
    EXPECT_TRUE(WaitForNumber(big, TSliderEditId::Kipp, *kipp + 10, screen))
        << "Kipp shows " << Number(screen, big, TSliderEditId::Kipp).value_or(-999) << ", z-S "
        << Number(screen, big, TSliderEditId::ZS).value_or(-999);
}

TEST_F(DesktopArrangement, ColumnBackgroundSwitchesOnceAndTheSwatchNot) {
    const TWindowMap normal = Map();
    const TWindowMap big = normal.After(normal.Client, true);
    const TWindowMap again = big.After(normal.Client, false);
    QImage screen;
    Click(normal.ColumnBackground());
    EXPECT_TRUE(WaitFor([&](const QImage& s) { return ShowsLayout(s, big); }, screen))
        << "a click on the column did not switch";

    // A double-click is one click and one double-click: one switch.
    DoubleClick(big.ColumnBackground());
    EXPECT_TRUE(WaitFor([&](const QImage& s) { return ShowsLayout(s, again); }, screen))
        << "a double-click on the column did not switch back";
    EXPECT_TRUE(ShowsLayout(SettledShot(), again)) << "the double-click switched twice";

    const bool normalBefore = ShowsLayout(SettledShot(), again);
    Click((normalBefore ? again : big).Swatch().center());
    EXPECT_EQ(ShowsLayout(SettledShot(), again), normalBefore) << "a click on the swatch switched";
}
