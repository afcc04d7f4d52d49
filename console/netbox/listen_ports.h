#pragma once

#include <QString>
#include <QtGlobal>

// Where the console listens for its network boxes and terminals: the
// command link, the file link and the media web page, on every interface
// unless an address is given. The boxes assume these ports; a test puts
// the listeners on free ports of a loopback address (port 0 takes any free
// one) and reads back the ports taken.
struct ListenPorts {
    QString Address;          // empty: every interface
    quint16 CommandPort = 9000;
    quint16 FilePort = 9001;
    quint16 WebPort = 8080;
    // A box that sends no heartbeat for one whole period is dropped.
    int WatchdogMs = 3000;
    // A connection to the media web page that sends and takes nothing for
    // this long is closed.
    int WebIdleMs = 30000;
};
