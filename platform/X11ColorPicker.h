// On X11: a tiny window of the program's own grabs the pointer and the keyboard, so that a click
// anywhere reaches it; the pixel under the click is read from the screen at device pixels.
#pragma once

#include "platform/ScreenColorPicker.h"

#include <QPointF>
#include <QTimer>

class QScreen;
class TGrabWindow;

class TX11ColorPicker final : public TScreenColorPicker {
  public:
    TX11ColorPicker();
    ~TX11ColorPicker() override;

    QString Unavailable() const override { return {}; }
    bool Active() const override;
    void Start() override;

  private:
    void TryGrab();
    void Finish();

    std::unique_ptr<TGrabWindow> Grabber;
    QTimer GrabRetry;
    int GrabTries = 0;
};

// The screen's device pixel under a global position in logical pixels; the toolkit's logical
// positions are the device ones divided by the screen's pixel ratio.
QColor ScreenPixelAt(QScreen* Screen, QPointF Global);
