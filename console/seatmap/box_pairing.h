#pragma once

#include <QString>

#include <memory>

class Console;
struct HostReply;
class QTimer;

// The blink timer of the box linkage page: runs while one box is being
// paired; its tag names the box ("A12": the VOQ box of seat 12, "M12" the
// ZYL box).
struct BoxPairingState {
    BoxPairingState();
    ~BoxPairingState();
    BoxPairingState(const BoxPairingState &) = delete;
    BoxPairingState &operator=(const BoxPairingState &) = delete;

    std::unique_ptr<QTimer> BoxConnectTimer;
    QString TimerTag;
    bool running() const;
};

inline constexpr int BoxConnectInterval = 350;
inline constexpr int VoqPairing = 1;
inline constexpr int ZylPairing = 2;

// The pairing buttons of the box linkage page: a press starts the link test
// of the seat's VOQ (ZYL) box and blinks the button until the box answers
// or the button is pressed again; while one box is being paired, presses on
// other seats are ignored.
void A_ConnectButton_Click(Console &console, int seat);
void M_ConnectButton_Click(Console &console, int seat);
// One blink of the button being paired.
void BoxConnectTimer_Timer(Console &console);
// Ends a running pairing (leaving the linkage page): the blink stops, no
// reply is expected or accepted any more and the port is back in VOQ link
// mode.
void StopBoxPairing(Console &console);

// The seat's VOQ (ZYL) box answered the link test: its picture turns to
// the linked one with the tooltip.
void ShowSeatLinked(Console &console, int seat, const QString &tooltip);
void ShowZylLinked(Console &console, int seat, const QString &tooltip);
// Whether the seat's VOQ (kind 1) or ZYL (kind 2) pairing button is shown.
bool ConnectButtonVisible(const Console &console, int kind, int seat);

// Automatic pairing: after a box answered its link test, presses the
// pairing button (kind 1 VOQ, 2 ZYL) of the next seat in the same
// seat-locate row; nothing at the end of the row.
void PairNextSeat(Console &console, int kind);

// The host's answers to the link tests (reply modes 2 and 3): the box's
// "linked" mark, three beeps when the option asks for them, the test ends
// with the pairing button's press; a VOQ box gets its network seat set-up;
// with automatic pairing the next seat of the row follows.
void HandleSeatLinkReply(Console &console, const HostReply &reply);
void HandleZylLinkReply(Console &console, const HostReply &reply);
