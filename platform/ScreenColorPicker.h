// A colour from anywhere on the screen, also outside the program's windows: on X11 the pointer
// is grabbed and the pixel under a click is read; on Wayland the desktop portal asks the user.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <memory>

class TScreenColorPicker : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Empty while a pick can be offered, else the reason, for the user.
    virtual QString Unavailable() const = 0;
    // Between Start() and its answer, one of the signals below.
    virtual bool Active() const = 0;
    virtual void Start() = 0;

  signals:
    void Picked(QColor Colour);
    void Cancelled();
    // The pick could not be done; the reason is for the user.
    void Failed(QString Reason);
};

// The picker of the window system the program runs on; one that is never available elsewhere.
std::unique_ptr<TScreenColorPicker> MakeScreenColorPicker();

// The text for a window system that offers no picker.
QString NoScreenColorPickerText();
