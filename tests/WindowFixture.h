// A shown, laid-out main window for widget tests on the offscreen platform.
#pragma once

#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "ui/FoCube.h"
#include "ui/MultEdit.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class WindowTest : public testing::Test {
  protected:
    std::unique_ptr<TFoCube> Window;

    void SetUp() override { Open(); }

    void Open() {
        Window = std::make_unique<TFoCube>();
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        for (int i = 0; i < 50 && !Window->LaidOut; ++i)
            QTest::qWait(5);
        ASSERT_TRUE(Window->LaidOut);
        Settle();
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
    TPackedColor ScreenColor(int x, int y) const {
        const QRgb p = Window->BxBig->Screen().pixel(x, y);
        return PackColor(qRed(p), qGreen(p), qBlue(p));
    }
};
