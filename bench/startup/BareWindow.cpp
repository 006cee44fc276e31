// The yardstick of bench/startup.sh: a bare Qt window of the program's first client size that
// paints one fill, built with the program's flags and reporting its frames the same way.
#include "platform/FrameReport.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class TBareWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkCyan); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TBareWindow window;
    window.resize(792, 573);
    ReportFrames(
        &window, [] { return true; },
        [&window] {
            return QStringLiteral("window=%1x%2").arg(window.width()).arg(window.height());
        });
    window.show();
    return app.exec();
}
