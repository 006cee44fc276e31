// Program entry: the application and its one window.
#include "ui/FoCube.h"
#include "ui/GermanDialogs.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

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

} // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "quaxel: no display found (DISPLAY is not set); "
                             "start it on a desktop or under xvfb-run, e.g. xvfb-run ./run.sh\n");
        return 2;
    }
    QApplication app(argc, argv);
    InstallGermanDialogs(app);
    TFoCube FoCube;
    FoCube.show();
    return app.exec();
}
