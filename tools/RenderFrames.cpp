// Writes the drawing box in a few orientations as PNG files, for a person to look at:
// quaxel_render_frames <folder>. Needs no display; the pictures are those of a 481 x 401 box.
#include "platform/DisplayPace.h"
#include "platform/PaintBox.h"
#include "ui/FoCube.h"
#include "ui/MultEdit.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <numbers>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s: cannot make %s\n", argv[0], argv[1]);
        return 1;
    }

    TFoCube window;
    window.ShowClock = SecondPerReadingClock; // each pose composed at once
    window.show();
    while (!window.LaidOut)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.BxBig->setGeometry(4, 4, 481, 401);
    window.Zoom = 0; // chosen anew, as by the first layout
    window.CalcViewGeometry(481, 401);

    constexpr double pi = std::numbers::pi;
    const struct {
        const char* Name;
        double Kipp, Dreh, Rota;
        int ZStep;
    } poses[] = {{"base", 0, 0, 0, 0},
                 {"tilted", 0.6, pi + 0.5, 0.3, 40},
                 {"from-below", 2.2, 1.0, -0.7, -60},
                 {"edge-on", pi / 2, pi, 0, 120}};
    for (const auto& pose : poses) {
        window.MuSch[2]->SetValue(pose.ZStep);
        window.Kipp = pose.Kipp;
        window.Dreh = pose.Dreh;
        window.Rota = pose.Rota;
        window.CalcTransform();
        window.Redraw();
        const QString file = folder + QStringLiteral("/frame-%1.png").arg(pose.Name);
        if (!window.BxBig->grab().save(file)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
