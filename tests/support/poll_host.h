#pragma once

#include "core/console.h"
#include "hostlink/receive_poll.h"

#include <QElapsedTimer>

#include <poll.h>

// Polls the host port as the receive timer would until done() holds or two
// seconds passed; for end-to-end tests against the fake host unit.
template <typename Done>
bool pollHostUntil(Console &console, Done done)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 2000) {
        PollHostPort(console);
        if (done())
            return true;
        ::poll(nullptr, 0, 2);
    }
    return false;
}
