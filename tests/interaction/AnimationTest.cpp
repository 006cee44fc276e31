#include "WindowFixture.h"

#include "interaction/Animation.h"

#include <QCheckBox>
#include <QTimer>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

class AnimationTest : public WindowTest {
  protected:
    // Runs the animation until a timer unchecks the box again.
    void RunFor(int milliseconds) {
        QTimer::singleShot(milliseconds, Window.get(),
                           [this] { Window->ChAnim->setChecked(false); });
        Window->ChAnim->setChecked(true);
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

TEST_F(AnimationTest, TurnsByAFixedStepPerFrameAndStops) {
    Window->FrameTime = 1;
    Window->Dreh = 0.5;
    AnimWalk().DirKipp = -1;
    Window->Kipp = 1.5;
    RunFor(150);
    EXPECT_FALSE(Window->ChAnim->isChecked());
    EXPECT_FALSE(Window->Busy);
    EXPECT_EQ(Window->AnimSpeed, 1);
    const double turns = (Window->Dreh - 0.5) / 0.0036651914291880921;
    EXPECT_GE(turns, 1);
    EXPECT_NEAR(turns, std::round(turns), 1e-6) << "0.21 degrees per turn";
    EXPECT_EQ(AnimWalk().DirKipp, -1) << "the direction survives";
    EXPECT_LT(Window->Kipp, 1.5);
    EXPECT_EQ(Window->MuCub[1]->Value(), int(std::lround((Window->Dreh - pi) / (pi / 180))));
}

TEST_F(AnimationTest, SpeedZeroMovesNothing) {
    Window->FrameTime = 0;
    const double kipp = Window->Kipp, dreh = Window->Dreh, rota = Window->Rota;
    RunFor(60);
    EXPECT_EQ(Window->Kipp, kipp);
    EXPECT_EQ(Window->Dreh, dreh);
    EXPECT_EQ(Window->Rota, rota);
}

TEST_F(AnimationTest, KeypadChangesTheSpeedNotTheZoom) {
    Window->FrameTime = 1;
    const double zoom = Window->Zoom;
    double speedSeen = 0;
    QTimer::singleShot(30, Window.get(), [&] {
        QTest::keyClick(Window->windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(Window->windowHandle(), Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(Window->windowHandle(), Qt::Key_Minus, Qt::KeypadModifier);
        speedSeen = Window->AnimSpeed;
        Window->ChAnim->setChecked(false);
    });
    Window->ChAnim->setChecked(true);
    EXPECT_EQ(speedSeen, 2);
    EXPECT_EQ(Window->Zoom, zoom);
}

TEST_F(AnimationTest, ClosingTheWindowEndsTheLoop) {
    Window->FrameTime = 1;
    QTimer::singleShot(50, Window.get(), [this] { Window->close(); });
    Window->ChAnim->setChecked(true);
    EXPECT_FALSE(Window->ChAnim->isChecked());
    EXPECT_FALSE(Window->Busy);
    EXPECT_FALSE(Window->isVisible());
}

// The help box opens over the running animation, holds it while open, and both end cleanly.
TEST_F(AnimationTest, HelpBoxWorksDuringTheAnimation) {
    Window->FrameTime = 1;
    bool boxShown = false;
    QTimer::singleShot(30, Window.get(), [&] {
        QTimer::singleShot(20, Window.get(), [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                boxShown = true;
                const double dreh = Window->Dreh;
                QTest::qWait(30);
                EXPECT_EQ(Window->Dreh, dreh) << "the animation waits for the box";
                modal->close();
            }
            QTimer::singleShot(20, Window.get(), [this] { Window->ChAnim->setChecked(false); });
        });
        QTest::keyClick(Window->windowHandle(), Qt::Key_F1);
    });
    Window->ChAnim->setChecked(true);
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(Window->ChAnim->isChecked());
    EXPECT_FALSE(Window->Busy);
}
