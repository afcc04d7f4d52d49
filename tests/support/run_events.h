#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <poll.h>

// Lets the console run (its timers poll the host, blink, tick) until done()
// holds or timeoutMs passed; for end-to-end tests of a started console.
template <typename Done>
bool runEventsUntil(Done done, int timeoutMs = 3000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() >= timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ::poll(nullptr, 0, 2);
    }
    return true;
}
