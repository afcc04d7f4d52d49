#pragma once

#include <QString>

class Console;

// The network boxes (box types 5 and 6) as the box command set reaches
// them: the software voice that stands in for the serial seat routing, a
// seat's reported address, its link shown on the seat map, and the control
// tags sent to the boxes online. The network boxes answer every entry
// (netbox/network_boxes.h); the console fills them when it is made.
struct BoxPeerLink {
    void (*sendSourceIpTalk)(Console &console) = nullptr;
    void (*sendExerciseRouting)(Console &console) = nullptr;
    void (*sendJoinPracticeIpTalk)(Console &console, bool allOff) = nullptr;
    void (*listenToSwitchedSeats)(Console &console, bool allOff) = nullptr;
    QString (*seatIpAddress)(Console &console, int seat) = nullptr;
    void (*showSeatLinkState)(Console &console, int seat) = nullptr;
    void (*sendPeerControl)(Console &console, const QString &tag) = nullptr;
};
