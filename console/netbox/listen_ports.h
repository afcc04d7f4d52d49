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
    // A connection that no seat binds (no greeting or log-in that names a
    // seat) is closed after this long: time enough for a slow terminal.
    int UnboundGraceMs = 60000;
    // A request to the media web page must have come whole this long after
    // its connection (what came by then is answered); an answer that its
    // client takes nothing of for WebIdleMs is dropped.
    int WebRequestMs = 10000;
    int WebIdleMs = 30000;
};
