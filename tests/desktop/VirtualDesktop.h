// A virtual X server of its own with the window manager openbox on it, so that the real program
// can be driven as on a desktop: xdotool for input, ImageMagick's import for what the screen shows.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class TVirtualDesktop {
  public:
    // The first tool that is needed and not installed, with its Debian package; empty if none.
    static QString MissingTool();

    // Started at first use and kept for the whole test binary; Failure() says what went wrong.
    static TVirtualDesktop& Shared();
    static void StopShared();

    ~TVirtualDesktop();
    TVirtualDesktop(const TVirtualDesktop&) = delete;
    TVirtualDesktop& operator=(const TVirtualDesktop&) = delete;

    const QString& Failure() const { return StartFailure; }

    // The environment for a program on this display, in the C locale and not offscreen.
    QProcessEnvironment Environment() const;

    // Runs a tool on this display and returns its standard output; empty after the time-out.
    QByteArray Run(const QString& Tool, const QStringList& Args, int TimeoutMs = 20000) const;

    QImage Screenshot() const;
    QRect WorkArea() const;

  private:
    TVirtualDesktop();
    bool StartXvfb();
    bool StartOpenbox();

    QTemporaryDir Home;
    QProcess Xvfb, Openbox;
    QString Display;
    QString StartFailure;
};
