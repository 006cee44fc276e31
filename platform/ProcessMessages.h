// Letting pending messages run inside a handler, as a long loop of the program does between its
// turns, and waiting for them without spinning.
#pragma once

#include <QCoreApplication>
#include <functional>

// Posted events first: one round of the event loop started from inside the handling of a posted
// event (a queued call) runs no posted events, the window's paints among them.
inline void ProcessMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Lets events run as they come, asleep in between, while GoOn holds.
void ProcessMessagesWhile(const std::function<bool()>& GoOn);
// The same for at most Seconds, measured by a precise timer.
void ProcessMessagesFor(double Seconds, const std::function<bool()>& GoOn);
