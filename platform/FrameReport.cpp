#include "platform/FrameReport.h"

#include <QCursor>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <utility>

namespace {

class TFrameReporter : public QObject {
  public:
    TFrameReporter(QWidget* Widget, std::function<bool()> TakeFrame,
                   std::function<QString()> Details)
        : QObject(Widget), TakeFrame(std::move(TakeFrame)), Details(std::move(Details)) {}

    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() != QEvent::Paint)
            return false;
        // The filter sees the paint before the widget does; queued, the question runs once the
        // paint and the backing store's flush that follows it are done, so that a frame the paint
        // itself puts on the screen counts.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (TakeFrame())
                    Report();
            },
            Qt::QueuedConnection);
        return false;
    }

  private:
    std::function<bool()> TakeFrame;
    std::function<QString()> Details;

    void Report() {
        // Waits for the X server's answer; the server handles a client's requests in order, so
        // the flushed pixels are on its screen by then.
        QCursor::pos();
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("frame %lld %s\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    qPrintable(Details()));
        std::fflush(stdout);
    }
};

} // namespace

void ReportFrames(QWidget* Widget, std::function<bool()> TakeFrame,
                  std::function<QString()> Details) {
    Widget->installEventFilter(
        new TFrameReporter(Widget, std::move(TakeFrame), std::move(Details)));
}
