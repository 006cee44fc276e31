// Program entry: the application and its one window.
#include "platform/FontWarmUp.h"
#include "platform/FrameReport.h"
#include "platform/PaintBox.h"
#include "platform/ScaleFactor.h"
#include "ui/FoCube.h"
#include "ui/GermanDialogs.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Without a window system Qt would abort with a long message; say plainly what is wrong.
bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

QString SizeText(QSize Size) {
    return QStringLiteral("%1x%2").arg(Size.width()).arg(Size.height());
}

// For bench/startup.sh: a line on standard output whenever a paint of the box with a composed
// picture is on the screen, with the sizes of the window, the box in device pixels and the
// picture.
void ReportFramesOf(TFoCube& FoCube) {
    auto pending = std::make_shared<bool>(false);
    FoCube.BxBig->OnPaint = [&FoCube, pending, paint = FoCube.BxBig->OnPaint](
                                QPainter& Painter, const QRegion& Region) {
        paint(Painter, Region);
        *pending = FoCube.CanDraw();
    };
    ReportFrames(
        FoCube.BxBig, [pending] { return std::exchange(*pending, false); },
        [&FoCube] {
            return QStringLiteral("window=%1 box=%2 picture=%3")
                .arg(SizeText(FoCube.size()), SizeText(FoCube.BxBig->DeviceSize()),
                     SizeText(FoCube.Bmp.size()));
        });
}

} // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "quaxel: no display found (DISPLAY is not set); "
                             "start it on a desktop or under xvfb-run, e.g. xvfb-run ./run.sh\n");
        return 2;
    }
    KeepScaleFactorAtLeastOne("quaxel");
    const std::jthread fonts = WarmUpFonts();
    QApplication app(argc, argv);
    InstallGermanDialogs(app);
    TFoCube FoCube;
    if (qEnvironmentVariableIsSet("QUAXEL_FRAME_REPORT"))
        ReportFramesOf(FoCube);
    FoCube.show();
    return app.exec();
}
