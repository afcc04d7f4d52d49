#pragma once

#include <QString>

class Console;

// The network boxes (box types 5 and 6) as the box command set and the
// panel's source presses reach them: the software voice that stands in for
// the serial seat routing, the teacher's voice talk to the terminals, a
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
    // The teacher's voice talk: the terminals it reaches (by address), and
    // the talk started and stopped.
    void (*addTalkDestination)(Console &console, const QString &address) = nullptr;
    void (*removeTalkDestination)(Console &console, const QString &address) = nullptr;
    void (*removeAllTalkDestinations)(Console &console) = nullptr;
    void (*startVoiceTalk)(Console &console) = nullptr;
    void (*stopVoiceTalk)(Console &console) = nullptr;
};
