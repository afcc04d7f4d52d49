#pragma once

#include <QtGlobal>

class Console;

inline constexpr quint8 ZylStartByte = 0xAA;

// ZYL frame commands.
enum ZylCommand : quint8 {
    ZylReset = 0x11,
    ZylBroadcastOn = 0x15,
    ZylRemoteSeat = 0x16,
    ZylContentView = 0x17,
    ZylContentControl = 0x18,
    ZylMonitorSeat = 0x1D,
    ZylTeacherControl = 0x1E,
    ZylVideoModeOn = 0x21,
    ZylSeatIncluded = 0x51,
    ZylSeatExcluded = 0x52,
    ZylCallClear = 0x53,
    ZylSelectSeat = 0x54,
    ZylDeselectSeat = 0x55,
    ZylReleaseSeat = 0x56,
    ZylLinkTest = 0x5A,
};

// The procedures of the first ZYL command version, and the monitoring
// procedures common to both versions.
namespace ConnectSub_ZylV1 {
// Writes the three bytes on the host port (ZYL mode), waits the ZYL send
// delay and logs them; nothing with the port closed, hardware skipped, the
// single-box demonstration or without ZYL boxes.
void SendZylFrame(Console &console, quint8 start, quint8 command, quint8 data);
// The copy on the ZYL-NET port, logged "To Context PC (ON|OFF) > ".
void SendZylFrameToContextPc(Console &console, quint8 start, quint8 command, quint8 data);
void InitZylBoxes(Console &console);
void TestZylBoxLink(Console &console, int seat);
void ApplyZylTuition(Console &console);
void ApplyZylBroadcast(Console &console);
void StopZylMode(Console &console, bool switchMode);
void SendZylIdle(Console &console);
// Monitoring of the seat of a student: on (first = 1) or off. Talk and
// intercom address the student kept in SpyCycle[2].
void SpyZylSeat(Console &console, int first, int student);
void TalkZylSpySeat(Console &console, int first);
// The content view is item button 3 of function 0.
void IntercomZylSpySeat(Console &console, int first);
// Excludes or includes seats, the same for both versions: all False applies
// the selection changes; all True takes every unselected seat (into the
// on-list unless allOff).
void ApplyZylSeats(Console &console, bool all, bool allOff);
} // namespace ConnectSub_ZylV1

namespace ConnectSub_ZylV2 {
void SendZylFrame(Console &console, quint8 start, quint8 command, quint8 data);
void InitZylBoxes(Console &console);
void TestZylBoxLink(Console &console, int seat);
void ApplyZylTuition(Console &console);
void ApplyZylBroadcast(Console &console);
void StopZylMode(Console &console, bool switchMode);
void SendZylCallClear(Console &console, bool switchMode);
void SendZylIdleVideo(Console &console);
} // namespace ConnectSub_ZylV2

// The ZYL version facade is the box command set's (ConnectSub::InitZylBoxes
// and its neighbours in boxcmd/connect_sub.h).
