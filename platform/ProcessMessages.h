// Letting all pending messages run inside a handler, as a long loop of the program does between
// its turns.
#pragma once

#include <QCoreApplication>

// Posted events first: one round of the event loop started from inside the handling of a posted
// event (a queued call) runs no posted events, the window's paints among them.
inline void ProcessMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
