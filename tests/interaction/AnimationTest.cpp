#include "WindowFixture.h"

#include "interaction/Animation.h"

#include <QCheckBox>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

class AnimationTest : public WindowTest {
  protected:
    // The loop starts from the event loop once the box is ticked, and runs until something
    // unticks the box again.
    void StartAndWait() {
        Window->ChAnim->setChecked(true);
        while (Window->ChAnim->isChecked())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // A click on the box as the desktop delivers it: pressed, released, then the loop.
    void ClickTheBox() {
        QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, {},
                          Window->ChAnim->mapTo(Window.get(), QPoint(6, 8)));
    }
};

} // namespace

TEST(WrapAngle, OnePeriodAtMost) {
    EXPECT_EQ(WrapAngle(0, 2 * pi, 2 * pi), 2 * pi);
    EXPECT_EQ(WrapAngle(0, 0, 2 * pi), 0);
    EXPECT_DOUBLE_EQ(WrapAngle(0, 2 * pi + 0.25, 2 * pi), 0.25);
    EXPECT_DOUBLE_EQ(WrapAngle(-pi, pi + 0.5, pi), -pi + 0.5);
    EXPECT_DOUBLE_EQ(WrapAngle(-pi, -pi - 0.5, pi), pi - 0.5);
    EXPECT_DOUBLE_EQ(WrapAngle(0, 20, 2 * pi), 20 - 2 * pi);
}

TEST(AnimSpeed, DoubledAndHalvedWithinBounds) {
    const struct {
        double speed, factor, scaled;
    } cases[] = {{1, 2, 2},
                 {3, 0.5, 1.5},
                 {0.7, 1, 0.7},
                 {MaxAnimSpeed, 2, MaxAnimSpeed},
                 {MinAnimSpeed, 0.5, MinAnimSpeed},
                 {5000, 1, MaxAnimSpeed},
                 {1e-9, 1, MinAnimSpeed}};
    for (const auto& c : cases)
        EXPECT_EQ(ScaledAnimSpeed(c.speed, c.factor), c.scaled) << c.speed << " x " << c.factor;
}

// Whatever a turn costs, steady or jittering, short or long, the cube turns by 10.5 degrees per
// second of the clock, and twice that after one keypad plus.
TEST_F(AnimationTest, TurnsAtTenAndAHalfDegreesPerSecond) {
    const struct {
        std::vector<double> lengths; // of the turns in turn, repeated
        int turns;
        bool faster;
    } cases[] = {
        {{0.020}, 100, false}, {{0.100}, 50, false},        {{0.001}, 100, false},
        {{0.180}, 30, false},  {{0.005, 0.150}, 60, false}, {{0.013, 0.04, 0.002}, 90, false},
        {{0.020}, 100, true},  {{0.005, 0.150}, 60, true},
    };
    for (const auto& c : cases) {
        double now = 1000, seconds = 0, turned = 0, dreh = Window->Dreh;
        int calls = 0;
        Window->AnimClock = [&] {
            // The turn that just ended moved Dreh as far as the one before it took.
            turned += std::fmod(Window->Dreh - dreh + 2 * pi, 2 * pi);
            dreh = Window->Dreh;
            if (calls > 0 && calls <= c.turns) {
                const double length = c.lengths[size_t(calls) % c.lengths.size()];
                now += length;
                seconds += length;
            }
            if (calls == 1 && c.faster)
                QTest::keyClick(Window->windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
            // Unticked from the turn's pending events, as a click would come.
            if (calls == c.turns)
                QTimer::singleShot(0, Window.get(), [this] { Window->ChAnim->setChecked(false); });
            ++calls;
            return now;
        };
        StartAndWait();
        turned += std::fmod(Window->Dreh - dreh + 2 * pi, 2 * pi);
        const double expected = (c.faster ? 21 : 10.5) * pi / 180 * seconds;
        EXPECT_NEAR(turned, expected, expected / 100)
            << c.lengths.size() << " lengths from " << c.lengths[0] << ", faster " << c.faster;
    }
    EXPECT_FALSE(Window->Animating);
}

// The loop starts once the click is done: the box shows its tick on the screen while it runs.
TEST_F(AnimationTest, TheBoxShowsItsTickWhileTheLoopRuns) {
    QImage onScreen, drawn;
    int calls = 0;
    Window->AnimClock = [&] {
        if (++calls == 5) {
            // The part of the box inside the window, as the screen shows it and as it is now.
            const QRect visible = Window->ChAnim->visibleRegion().boundingRect();
            const QRect box(Window->ChAnim->mapTo(Window.get(), visible.topLeft()), visible.size());
            onScreen = Window->screen()->grabWindow(Window->winId()).toImage().copy(box);
            drawn = Window->ChAnim->grab(visible).toImage();
            ClickTheBox();
        }
        return MonotonicSeconds();
    };
    ClickTheBox();
    while (Window->ChAnim->isChecked() || calls < 5)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(onScreen.convertToFormat(drawn.format()), drawn);
    EXPECT_FALSE(Window->Animating);
}

TEST_F(AnimationTest, KeypadChangesTheSpeedNotTheZoom) {
    const double zoom = Window->Zoom;
    double speedSeen = 0;
    OnAnimationTurn(2, [&] {
        QTest::keyClick(Window->windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(Window->windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(Window->windowHandle(), Qt::Key_Minus, Qt::KeypadModifier);
        speedSeen = Window->AnimSpeed;
        Window->ChAnim->setChecked(false);
    });
    StartAndWait();
    EXPECT_EQ(speedSeen, 2);
    EXPECT_EQ(Window->Zoom, zoom);
}

// The keys reach the window from inside the running loop. With every turn taking 20 ms, each
// turn after them steps by the speed they left, and the zoom stays.
TEST_F(AnimationTest, KeypadKeysScaleTheStepsOfTheFollowingTurns) {
    constexpr double turnStep = 0.0036651914291880921; // 0.21 degrees at speed 1
    Window->Dreh = 0.5;
    const double zoom = Window->Zoom;
    const int mainRadius = Window->MainRadius;
    const auto key = [this](Qt::Key k) {
        QTest::keyClick(Window->windowHandle(), k, Qt::KeypadModifier);
        return Window->AnimSpeed;
    };
    double now = 0, dreh[4] = {}, speeds[3] = {};
    int calls = 0;
    // Called before the first turn and at the start of each turn, after the one before.
    Window->AnimClock = [&] {
        if (calls >= 2 && calls <= 5)
            dreh[calls - 2] = Window->Dreh;
        if (calls == 2) {
            speeds[0] = key(Qt::Key_Plus);
        } else if (calls == 3) {
            speeds[1] = key(Qt::Key_Minus);
            speeds[2] = key(Qt::Key_Minus);
        } else if (calls == 5) {
            Window->ChAnim->setChecked(false);
        }
        ++calls;
        return now += 0.02;
    };
    StartAndWait();
    ASSERT_GE(calls, 6);
    EXPECT_EQ(speeds[0], 2);
    EXPECT_EQ(speeds[1], 1);
    EXPECT_EQ(speeds[2], 0.5);
    EXPECT_NEAR(dreh[1] - dreh[0], 2 * turnStep, 1e-12);
    EXPECT_NEAR(dreh[2] - dreh[1], 0.5 * turnStep, 1e-12);
    EXPECT_NEAR(dreh[3] - dreh[2], 0.5 * turnStep, 1e-12);
    EXPECT_EQ(Window->Zoom, zoom);
    EXPECT_EQ(Window->MainRadius, mainRadius);
}

// About a thousand doublings would make the speed infinite and every angle NaN. The speed stops at
// its bound instead; at the upper one the turn and the roll stay within one period per turn,
// so the angles stay in their ranges.
TEST_F(AnimationTest, LongRunsOfTheKeypadKeysKeepTheSpeedInBounds) {
    const struct {
        Qt::Key key;
        double speed;
    } cases[] = {{Qt::Key_Plus, MaxAnimSpeed}, {Qt::Key_Minus, MinAnimSpeed}};
    for (const auto& c : cases) {
        double speed = 0;
        int turns = 0;
        QTimer eachTurn; // a zero-interval timer runs once in every turn of the loop
        QObject::connect(&eachTurn, &QTimer::timeout, [&] {
            if (++turns == 1) {
                for (int i = 0; i < 1100; ++i)
                    QTest::keyClick(Window->windowHandle(), c.key, Qt::KeypadModifier);
                speed = Window->AnimSpeed;
            } else if (turns == 6) {
                Window->ChAnim->setChecked(false);
            }
        });
        eachTurn.start(0);
        StartAndWait();
        EXPECT_EQ(speed, c.speed);
        EXPECT_TRUE(std::isfinite(Window->Kipp));
        EXPECT_TRUE(Window->Dreh >= 0 && Window->Dreh <= 2 * pi) << Window->Dreh;
        EXPECT_TRUE(Window->Rota >= -pi && Window->Rota <= pi) << Window->Rota;
        EXPECT_TRUE(std::isfinite(Window->Cut[0]) && std::isfinite(Window->Cut[1]));
    }
}

TEST_F(AnimationTest, ClosingTheWindowEndsTheLoop) {
    OnAnimationTurn(2, [this] { Window->close(); });
    StartAndWait();
    EXPECT_FALSE(Window->ChAnim->isChecked());
    EXPECT_FALSE(Window->Animating);
    EXPECT_FALSE(Window->isVisible());
}

// The help box opens over the running animation, holds it while open, and both end cleanly.
TEST_F(AnimationTest, HelpBoxWorksDuringTheAnimation) {
    bool boxShown = false;
    OnAnimationTurn(2, [&] {
        const auto answer = WhenModalOpens([&](QWidget* modal) {
            boxShown = true;
            const double dreh = Window->Dreh;
            // Long enough for a few turns, had the loop gone on.
            QTest::qWait(100);
            EXPECT_EQ(Window->Dreh, dreh) << "the animation waits for the box";
            modal->close();
        });
        QTest::keyClick(Window->windowHandle(), Qt::Key_F1);
        Window->ChAnim->setChecked(false);
    });
    StartAndWait();
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(Window->ChAnim->isChecked());
    EXPECT_FALSE(Window->Animating);
}

// While the window is minimised no turn runs; restored after a minute, the first turn moves one
// ordinary step at most, not a leap over the time away, and the pace is 10.5 degrees a second
// again.
TEST_F(AnimationTest, SleepsWhileMinimisedAndGoesOnWithoutALeap) {
    constexpr double turnStep = 0.0036651914291880921; // 0.21 degrees: 20 ms at speed 1
    double now = 100, drehHidden = 0, drehBeforeRestore = 0;
    int calls = 0;
    bool restored = false;
    std::vector<double> dreh; // at each reading of the clock after the restore
    Window->AnimClock = [&] {
        if (++calls == 4)
            QTimer::singleShot(0, Window.get(), [&] {
                Window->showMinimized();
                drehHidden = Window->Dreh;
                QTimer::singleShot(150, Window.get(), [&] {
                    drehBeforeRestore = Window->Dreh;
                    now += 60;
                    restored = true;
                    Window->showNormal();
                });
            });
        if (!restored)
            return now += 0.02;
        dreh.push_back(Window->Dreh);
        if (dreh.size() == 6)
            Window->ChAnim->setChecked(false);
        // The loop goes on at once: the first turn comes at the moment of the restore.
        return dreh.size() <= 2 ? now : now += 0.02;
    };
    StartAndWait();
    EXPECT_EQ(drehBeforeRestore, drehHidden) << "no turn while minimised";
    // The readings: at the resume, at the start of each of five turns, and the unticking's.
    ASSERT_GE(dreh.size(), 6u);
    EXPECT_GT(dreh[2] - dreh[1], 0);
    EXPECT_LE(dreh[2] - dreh[1], turnStep + 1e-12) << "one ordinary step, no leap";
    for (size_t i = 3; i < 6; ++i)
        EXPECT_NEAR(dreh[i] - dreh[i - 1], turnStep, 1e-12) << "turn " << i;
    EXPECT_FALSE(Window->Animating);
    Settle();
    EXPECT_EQ(BoxOnScreen(), BoxShown()) << "the turns' paints left the screen as it should be";
}
