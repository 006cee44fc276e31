// A shown, laid-out main window for widget tests on the offscreen platform.
#pragma once

#include "platform/DisplayPace.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "ui/FoCube.h"
#include "ui/MultEdit.h"

#include <QApplication>
#include <QBackingStore>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <qpa/qplatformbackingstore.h>

// Runs Action on the next modal dialog that opens, from the event loop that shows it, for as long
// as the returned watch lives: a dialog that never opens leaves nothing running after the test.
template <typename Action> [[nodiscard]] std::unique_ptr<QTimer> WhenModalOpens(Action action) {
    auto watch = std::make_unique<QTimer>();
    QTimer* timer = watch.get();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            action(modal);
        }
    });
    timer->start();
    return watch;
}

class WindowTest : public testing::Test {
  protected:
    std::unique_ptr<TFoCube> Window;

    void SetUp() override { Open(); }

    void Open() {
        Window = std::make_unique<TFoCube>();
        // Every change is shown at once; the tests of the step's pace set a clock of their own.
        Window->ShowClock = SecondPerReadingClock;
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        for (int i = 0; i < 50 && !Window->LaidOut; ++i)
            QTest::qWait(5);
        ASSERT_TRUE(Window->LaidOut);
        Settle();
    }

    // The drawing box at 481 x 401, the size whose layout figures are worked out by hand:
    // centres (69, 69), (411, 69), (69, 331), (411, 331), small radius 69, main radius 146.
    void UseBox481x401() {
        Window->BxBig->setGeometry(4, 4, 481, 401);
        Window->Zoom = 0; // chosen anew, as by the first layout
        Window->CalcViewGeometry(481, 401);
        Settle();
        Window->Redraw();
    }

    // Runs Action from the animation's loop, as an event the loop lets run, once the loop has
    // begun its Turns-th turn.
    void OnAnimationTurn(int Turns, std::function<void()> Action) {
        Window->AnimClock = [this, Turns, Action, calls = 0]() mutable {
            if (++calls == Turns)
                QTimer::singleShot(0, Window.get(), Action);
            return MonotonicSeconds();
        };
    }

    // Lets posted layouts and repaints run.
    static void Settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // The colour (R, G, B) of a picture pixel.
    TPackedColor PictureColor(int x, int y) const {
        const QRgb p = Window->Bmp.pixel(x, y);
        return PackColor(qRed(p), qGreen(p), qBlue(p));
    }
    // The drawing box as the user sees it, at device pixels.
    QImage BoxShown() const {
        return Window->BxBig->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // What the window's backing store holds in the box's place: the screen as the program's
    // partial repaints left it, at device pixels.
    QImage BoxOnScreen() const {
        const qreal ratio = Window->devicePixelRatioF();
        const QImage window = Window->backingStore()->handle()->toImage();
        const QRect box(Window->BxBig->mapTo(Window.get(), QPoint()) * ratio,
                        Window->BxBig->DeviceSize());
        return window.copy(box).convertToFormat(QImage::Format_RGB32);
    }
    static TPackedColor ColorOf(const QImage& Image, int x, int y) {
        const QRgb p = Image.pixel(x, y);
        return PackColor(qRed(p), qGreen(p), qBlue(p));
    }
};
