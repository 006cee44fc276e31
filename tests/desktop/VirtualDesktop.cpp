/*
 * Runs a private X server and window manager as child processes and sends command-line tools to
 * that display. The constructor starts Xvfb first, because openbox and the tools need the display
 * number it reports; the first step that fails leaves its text in StartFailure and ends the start.
 * One instance is shared through SharedDesktop() and destroyed by a googletest environment after
 * the tests. Screenshot(), WorkArea() and the wait for openbox go through Run(), which starts each
 * tool with Environment().
 */
#include "VirtualDesktop.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A static inside a function is built at the first call, so Shared() and StopShared() reach the
// same pointer whatever the order in which globals are initialised.
std::unique_ptr<TVirtualDesktop>& SharedDesktop() {
    static std::unique_ptr<TVirtualDesktop> desktop;
    return desktop;
}

// The X server and its window manager go before the application object does.
class TStopDesktop : public testing::Environment {
  public:
    // Does nothing when no test asked for the desktop, since resetting an empty pointer has no
    // effect.
    void TearDown() override { TVirtualDesktop::StopShared(); }
};
// Only the registration matters, hence maybe_unused. googletest owns the object and deletes it.
[[maybe_unused]] testing::Environment* const StopDesktop =
    testing::AddGlobalTestEnvironment(new TStopDesktop);

// Asks the process to end and kills it if it has not done so within 5 seconds. With the second
// wait this takes about 10 seconds at worst for each process.
void Stop(QProcess& Process) {
    if (Process.state() == QProcess::NotRunning)
        return;
    Process.terminate();
    if (!Process.waitForFinished(5000)) {
        Process.kill();
        Process.waitForFinished(5000);
    }
}

} // namespace

// Each pair is an executable and its package. The search follows this order, so with only import
// absent the result is "import (Debian package imagemagick)".
QString TVirtualDesktop::MissingTool() {
    const char* tools[][2] = {{"Xvfb", "xvfb"},       {"openbox", "openbox"},
                              {"xdotool", "xdotool"}, {"import", "imagemagick"},
                              {"xprop", "x11-utils"}, {"xwininfo", "x11-utils"},
                              {"xclip", "xclip"}};
    for (const auto& tool : tools)
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool[0])).isEmpty())
            return QStringLiteral("%1 (Debian package %2)")
                .arg(QString::fromLatin1(tool[0]), QString::fromLatin1(tool[1]));
    return {};
}

TVirtualDesktop& TVirtualDesktop::Shared() {
    auto& desktop = SharedDesktop();
    // A desktop that failed to start is kept as well, so later callers see the same Failure() and
    // no second start is tried. After StopShared() a new call would build a fresh one.
    if (!desktop)
        desktop.reset(new TVirtualDesktop);
    return *desktop;
}

void TVirtualDesktop::StopShared() {
    SharedDesktop().reset();
}

TVirtualDesktop::TVirtualDesktop() {
    if (!Home.isValid())
        StartFailure = QStringLiteral("no temporary directory");
    else if (StartXvfb())
        StartOpenbox();
}

TVirtualDesktop::~TVirtualDesktop() {
    // Openbox is a client of Xvfb, so it goes first, while its server is still there.
    Stop(Openbox);
    Stop(Xvfb);
}

bool TVirtualDesktop::StartXvfb() {
    // Xvfb picks a free display itself and writes its number to standard output.
    Xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    Xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp")});
    QByteArray number;
    const QDeadlineTimer deadline(20000);
    // The number may come in pieces; only the newline shows that it is complete.
    while (!number.contains('\n') && !deadline.hasExpired() && Xvfb.waitForReadyRead(500))
        number += Xvfb.readAllStandardOutput();
    if (!number.contains('\n')) {
        StartFailure = QStringLiteral("Xvfb did not start: ") +
                       QString::fromLocal8Bit(Xvfb.readAllStandardError());
        return false;
    }
    // Trimming takes off the newline: "99\n" becomes ":99".
    Display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return true;
}

bool TVirtualDesktop::StartOpenbox() {
    // A configuration home of its own, so that openbox runs with its defaults.
    Openbox.setProcessEnvironment(Environment());
    Openbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    const QDeadlineTimer deadline(20000);
    QByteArray check;
    // A started process does not yet manage windows, so the root window is polled for the property
    // that a running window manager sets there.
    while (!deadline.hasExpired() && Openbox.state() != QProcess::NotRunning) {
        check = Run(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, 5000);
        if (check.contains("window id")) {
            // The first key that xdotool sends on a fresh display now and then gets lost while
            // the server switches to its test keyboard; a Shift alone does nothing anywhere.
            Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")});
            return true;
        }
        QThread::msleep(50);
    }
    // The three texts go in with a single arg call, so a percent sign followed by a digit in one
    // of them is not taken for a place marker.
    StartFailure = QStringLiteral("openbox did not take over display %1 (%2): %3")
                       .arg(Display,
                            Openbox.state() == QProcess::NotRunning
                                ? QStringLiteral("it ended with %1").arg(Openbox.exitCode())
                                : QStringLiteral("it runs"),
                            QString::fromLocal8Bit(check));
    return false;
}

QProcessEnvironment TVirtualDesktop::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing entries inside the loop does not disturb it.
    // LC_ variables have to go because they take precedence over LANG.
    for (const QString& name : env.keys())
        if (name.startsWith(QLatin1String("LC_")) || name.startsWith(QLatin1String("QT_")))
            env.remove(name);
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("DISPLAY"), Display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Home.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), Home.path());
    return env;
}

// An empty result can mean a time-out, a tool that did not start or one that printed nothing.
// Neither the exit code nor the error output reaches the caller.
QByteArray TVirtualDesktop::Run(const QString& Tool, const QStringList& Args, int TimeoutMs) const {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(Tool, Args);
    if (!process.waitForFinished(TimeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return {};
    }
    return process.readAllStandardOutput();
}

// If the tool delivers nothing, the result is a null image. The fixed format gives callers the
// same pixel layout each time.
QImage TVirtualDesktop::Screenshot() const {
    // PPM needs no compression on either side.
    return QImage::fromData(
               Run(QStringLiteral("import"),
                   {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("ppm:-")}),
               "PPM")
        .convertToFormat(QImage::Format_RGB32);
}

QRect TVirtualDesktop::WorkArea() const {
    // "_NET_WORKAREA(CARDINAL) = x, y, width, height, ..." with one rectangle per desktop.
    const QByteArray out =
        Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    // "= 0, 0, 1280, 1000" gives x 0, y 0, width 1280 and height 1000. Without an equals sign
    // indexOf returns -1 and the whole output is split; fewer than four parts give a null
    // rectangle.
    const QList<QByteArray> numbers = out.mid(out.indexOf('=') + 1).split(',');
    if (numbers.size() < 4)
        return {};
    return QRect(numbers[0].trimmed().toInt(), numbers[1].trimmed().toInt(),
                 numbers[2].trimmed().toInt(), numbers[3].trimmed().toInt());
}
