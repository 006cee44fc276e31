/*
 * Both waits share one loop that tests its condition, delivers posted events and sleeps until
 * something arrives; a timer, where given, bounds it.
 */
#include "platform/ProcessMessages.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

void ProcessUntil(const std::function<bool()>& GoOn, const QTimer* Due) {
    while (GoOn() && (!Due || Due->isActive())) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

void ProcessMessagesWhile(const std::function<bool()>& GoOn) {
    ProcessUntil(GoOn, nullptr);
}

void ProcessMessagesFor(double Seconds, const std::function<bool()>& GoOn) {
    // The timer's event is what ends the sleep when nothing else comes.
    QTimer due;
    due.setSingleShot(true);
    due.setTimerType(Qt::PreciseTimer);
    // Capped at a minute: 90 gives 60000 ms, 0.25 gives 250. Even 0 starts the timer, so one round
    // runs if GoOn holds.
    const double ms = Seconds > 0 ? std::min(Seconds, 60.0) * 1000 : 0; // NaN gives 0
    due.start(int(std::lround(ms)));
    ProcessUntil(GoOn, &due);
}
