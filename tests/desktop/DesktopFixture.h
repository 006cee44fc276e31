// A fresh program on the virtual desktop for each test, and the user's hands and eyes on it:
// xdotool for the mouse and the keys, screenshots for what the screen shows, and the window map
// for where things are.
#pragma once

#include "ScreenNumbers.h"
#include "VirtualDesktop.h"
#include "WindowMap.h"

#include <QImage>
#include <QMargins>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

class DesktopTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // What the window manager knows of the program's window.
    QRect ClientRect() const;
    QMargins FrameExtents() const;
    QString Caption() const;
    QString ActiveWindow() const;
    QString WindowName(const QString& Id) const;
    QRect WindowRect(const QString& Id) const;
    // The window map for the present client rectangle.
    TWindowMap Map() const { return TWindowMap(ClientRect(), false); }

    // The user's hands.
    void MoveTo(QPoint P);
    void Click(QPoint P);
    void DoubleClick(QPoint P);
    // Left button down at From, moved in a few steps to To, released there.
    void Drag(QPoint From, QPoint To);
    // Notches away from the user are positive.
    void Wheel(QPoint P, int Notches);
    void Key(const QString& Keys);
    void Type(const QString& Text);
    // The window minimised and restored through the window manager, as a desktop's task bar does.
    void Minimise();
    void Restore();
    // Mapped and shown on the screen.
    bool Viewable() const;
    // What a paste would take: the text of the clipboard.
    QString ClipboardText() const;

    // The user's eyes.
    QImage Shot() const;
    // Screenshots until Seen holds on one (true) or the time runs out (false); Last keeps the
    // last one taken.
    bool WaitFor(const std::function<bool(const QImage&)>& Seen, QImage& Last) const;
    // Polls Holds until it holds (true) or the time runs out (false).
    bool WaitUntil(const std::function<bool()>& Holds) const;
    // A screenshot once the screen has stopped changing.
    QImage SettledShot() const;
    // Whether the main view shows its section where the map puts it, in the map's colours.
    static bool ShowsMainView(const QImage& Screen, const TWindowMap& Map);
    // Whether the screen shows the window as the map lays it out, as long as the angles and
    // sections are those of the start: the main view in the drawing box, and "Kipp" and "z-S"
    // in the column.
    bool ShowsLayout(const QImage& Screen, const TWindowMap& Map) const;
    std::optional<int> Number(const QImage& Screen, const TWindowMap& Map, TSliderEditId Id) const;
    // Waits until the field shows Expected; false if it does not within the time-out.
    bool WaitForNumber(const TWindowMap& Map, TSliderEditId Id, int Expected, QImage& Last) const;

    // What a fixture may change: the program's environment, and what tells that its first
    // frame is on the screen.
    virtual QProcessEnvironment ProgramEnvironment() const { return Desktop->Environment(); }
    virtual bool ShowsFirstFrame(const QImage& Screen) const {
        return ShowsMainView(Screen, Map());
    }

    TVirtualDesktop* Desktop = nullptr;
    QProcess Program;
    QString Window;

  private:
    QByteArray XDoTool(const QStringList& Args) const;
    void WaitForFirstFrame();
    void CloseProgram();

    QPoint Pointer;
};

// The program at the screen's scale, which it takes from QT_SCALE_FACTOR: the window map lays the
// window out in logical pixels, as the program does, and its points are scaled onto the screen.
class ScaledDesktopTest : public DesktopTest, public testing::WithParamInterface<double> {
  protected:
    double Scale() const { return GetParam(); }
    QProcessEnvironment ProgramEnvironment() const override;
    // The first frame shows a plain fill beside the main view's centre.
    bool ShowsFirstFrame(const QImage& Screen) const override;
    TWindowMap LogicalMap() const;
    // Near enough to choose where to point; what is compared is read off the screen.
    QPoint OnScreen(QPoint Logical) const;
};

// Colours equal within Tolerance in every channel.
bool Near(QRgb A, QRgb B, int Tolerance = 1);
// Whether the pixel shows a fill and nothing over it: not white, and its neighbours change by a
// few steps at most, where a dot or a marker differs by far more.
bool ShowsAFill(const QImage& Screen, QPoint P);
QRgb ToRgb(TPackedColor C);
// Whether R shows the same pixels in both screenshots.
bool SameRegion(const QImage& A, const QImage& B, const QRect& R);
