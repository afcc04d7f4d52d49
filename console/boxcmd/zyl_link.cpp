/*
 * Sends three-byte ZYL frames (start byte, command, data) to the seat boxes over the host port,
 * with one namespace per command version and file-local helpers they share. Most procedures switch
 * the line to ZYL link mode, write their frames and return it to VOQ mode. Batches of frames go
 * through ZylBatch, which also clears the busy state and drives the progress window. Which seats
 * are addressed comes from the switch lists that the builders leave in console.hostlink
 * (SwitchOnList and SwitchOffList). Version 1's SendZylFrame checks the port and options, writes,
 * waits and logs; version 2's forwards to it.
 */
#include "boxcmd/zyl_link.h"

#include "boxcmd/connect_sub.h"
#include "boxcmd/mode_box_tables.h"
#include "boxcmd/switch_list_builders.h"
#include "core/active_seats.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/progress_form.h"
#include "core/student_seats.h"
#include "core/utilities.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"

namespace {

// A frame goes out only when all four hold: the host port is open, hardware is not skipped, the
// single-box demonstration is off and ZYL boxes are enabled.
bool zylSendAllowed(const Console &console)
{
    const AdvanceOptions &o = console.options;
    return HostPortOpen(console) && !o.OptSkipHardware && !o.OptOneBoxDemo && o.OptZylBox;
}

// The bytes come in wire order: zylFrame(ZylStartByte, ZylReset, 0) gives AA 11 00.
QByteArray zylFrame(quint8 start, quint8 command, quint8 data)
{
    QByteArray frame;
    frame.append(char(start)).append(char(command)).append(char(data));
    return frame;
}

// Each procedure below pairs this with voqMode after its frames, except the link test, which
// leaves the line in ZYL mode.
void zylMode(Console &console)
{
    SetLinkMode(console, ZylLinkMode, false);
}

void voqMode(Console &console)
{
    SetLinkMode(console, VoqLinkMode, false);
}

// Sends a command addressed to a seat; a seat whose code does not fit the
// address byte is skipped rather than sent to the wrong box.
void sendToAddress(Console &console, quint8 command, int address)
{
    // Negative codes are dropped here, and codes above 255 are dropped too because the quint8 cast
    // would wrap them onto another box.
    if (address < 0 || address > 255)
        return;
    // Goes through the ConnectSub facade, not through a version namespace's own SendZylFrame.
    ConnectSub::SendZylFrame(console, ZylStartByte, command, quint8(address));
}

// Student to seat, then seat to ZYL address; sendToAddress drops any result outside 0 to 255.
int spySeatAddress(Console &console, int student)
{
    const int seat = FindSeatOfStudent(console, student);
    return SeatZylAddress(console, seat);
}

// Busy, the progress window and ZYL mode around a batch of frames; VOQ mode,
// the window closed, 500 ms and ready after it.
class ZylBatch {
public:
    // Clears the busy state before the progress window opens, and switches to ZYL mode last.
    ZylBatch(Console &console, int maximum, bool withProgress = true)
        : console_(console), withProgress_(withProgress), sequence_(console)
    {
        SetBusyState(console, false);
        if (withProgress_)
            ShowProgressWindow(console, 0, maximum);
        zylMode(console);
    }
    // Runs at the end of the caller's scope, so VOQ mode, the closed window and the busy state
    // come back after the last frame of the batch.
    ~ZylBatch()
    {
        voqMode(console_);
        if (withProgress_) {
            CloseProgressWindow(console_);
            // The 500 ms pause follows only a progress window, so a batch without one returns at
            // once.
            console_.WaitMs(500);
        }
        SetBusyState(console_, true);
    }
    // Pre-increments, so the first step shows 1 and the last one equals the number of entries the
    // caller passed as maximum.
    void step() { SetProgressWindowValue(console_, ++value_); }

private:
    Console &console_;
    bool withProgress_;
    // Constructed before the constructor body and destroyed after the destructor body, so it spans
    // the whole bracket, mode switches included.
    CommandSequence sequence_;
    int value_ = 0;
};

// Both versions: clear the calls, reset by the version's own stop, in one
// ZYL-mode bracket.
void initZylBoxesWith(Console &console, void (*stop)(Console &, bool))
{
    zylMode(console);
    // Version 2's call clear is sent for both versions, with switchMode false because this
    // function already switched the mode.
    ConnectSub_ZylV2::SendZylCallClear(console, false);
    stop(console, false);
    voqMode(console);
}

// The line stays in ZYL mode for the box's answer; only version 1 boxes
// answer, so only they set the reply mode that waits for it.
void startZylLinkTest(Console &console, int seat, bool expectReply)
{
    console.hostlink.ZylLinkTestSeat = seat;
    zylMode(console);
    if (expectReply)
        console.hostlink.ExpectedReplyMode = 3;
    const int address = SeatZylAddress(console, seat);
    // Only a non-negative address is sent, and directly through version 1's SendZylFrame, not
    // through the facade.
    if (address >= 0)
        ConnectSub_ZylV1::SendZylFrame(console, ZylStartByte, ZylLinkTest, quint8(address));
}

} // namespace

namespace ConnectSub_ZylV1 {

void SendZylFrame(Console &console, quint8 start, quint8 command, quint8 data)
{
    if (!zylSendAllowed(console))
        return;
    const QByteArray frame = zylFrame(start, command, data);
    console.hostlink.ControlPcCom->write(frame);
    WaitLinkDelay(console, ZylSendDelayKind);
    LogFrame(console, QStringLiteral("ZYL> "), frame);
}

// Uses the same gate as host-port frames even though it writes to another port; when that port is
// missing or closed the frame is only logged, marked OFF.
void SendZylFrameToContextPc(Console &console, quint8 start, quint8 command, quint8 data)
{
    if (!zylSendAllowed(console))
        return;
    const QByteArray frame = zylFrame(start, command, data);
    SerialPort *port = console.hostlink.ContextPcCom.get();
    if (port && port->isOpen()) {
        port->write(frame);
        LogFrame(console, QStringLiteral("To Context PC (ON) > "), frame);
    } else {
        LogFrame(console, QStringLiteral("To Context PC (OFF) > "), frame);
    }
}

void InitZylBoxes(Console &console)
{
    initZylBoxesWith(console, ConnectSub_ZylV1::StopZylMode);
}

void TestZylBoxLink(Console &console, int seat)
{
    startZylLinkTest(console, seat, true);
}

// When both lists are empty, nothing is sent and no batch opens. Any on-entry gives one
// broadcast-on frame for all seats; when there are only off-entries, a reset is sent unless the
// screen broadcast lock is set.
void ApplyZylTuition(Console &console)
{
    BuildZylTuitionLists(console);
    const HostLinkState &h = console.hostlink;
    if (h.SwitchOnList.empty() && h.SwitchOffList.empty())
        return;
    const bool anyOn = !h.SwitchOnList.empty();
    ZylBatch batch(console, 1);
    if (anyOn)
        ConnectSub::SendZylFrame(console, ZylStartByte, ZylBroadcastOn, 0);
    else if (!console.core.ScreenBroadcastLock)
        ConnectSub::SendZylFrame(console, ZylStartByte, ZylReset, 0);
}

// The batch opens before the lists are built, so the progress window shows even when nothing is
// sent. Only the first on-entry is addressed.
void ApplyZylBroadcast(Console &console)
{
    ZylBatch batch(console, 1);
    BuildZylBroadcastLists(console);
    const HostLinkState &h = console.hostlink;
    if (!h.SwitchOnList.empty())
        sendToAddress(console, ZylRemoteSeat, h.SwitchOnList.front().Code);
    else if (!h.SwitchOffList.empty())
        ConnectSub::SendZylFrame(console, ZylStartByte, ZylBroadcastOn, 0);
}

// With switchMode false the caller holds the mode, as initZylBoxesWith does. While
// ScreenBroadcastLock is set no reset goes out; version 2 sends it regardless.
void StopZylMode(Console &console, bool switchMode)
{
    if (switchMode)
        zylMode(console);
    if (!console.core.ScreenBroadcastLock)
        ConnectSub_ZylV1::SendZylFrame(console, ZylStartByte, ZylReset, 0);
    if (switchMode)
        voqMode(console);
}

// The reset here ignores the screen broadcast lock.
void SendZylIdle(Console &console)
{
    zylMode(console);
    ConnectSub::SendZylFrame(console, ZylStartByte, ZylReset, 0);
    voqMode(console);
}

void SpyZylSeat(Console &console, int first, int student)
{
    zylMode(console);
    // Turning on selects and then monitors the same address; any value of first other than 1 sends
    // a reset.
    if (first == 1) {
        const int address = spySeatAddress(console, student);
        sendToAddress(console, ZylSelectSeat, address);
        sendToAddress(console, ZylMonitorSeat, address);
    } else {
        ConnectSub::SendZylFrame(console, ZylStartByte, ZylReset, 0);
    }
    voqMode(console);
}

// Always selects the seat first. The second frame is content view (first == 1) or monitor
// (otherwise), both with data 0.
void TalkZylSpySeat(Console &console, int first)
{
    zylMode(console);
    const int address = spySeatAddress(console, console.modeBoxTables.SpyCycle[2]);
    sendToAddress(console, ZylSelectSeat, address);
    if (first == 1)
        ConnectSub::SendZylFrame(console, ZylStartByte, ZylContentView, 0);
    else
        ConnectSub::SendZylFrame(console, ZylStartByte, ZylMonitorSeat, 0);
    voqMode(console);
}

void IntercomZylSpySeat(Console &console, int first)
{
    zylMode(console);
    if (first == 1) {
        const int address = spySeatAddress(console, console.modeBoxTables.SpyCycle[2]);
        if (console.modeBoxTables.NullButtonOn[3]) {
            sendToAddress(console, ZylContentView, address);
            sendToAddress(console, ZylContentControl, address);
        } else {
            sendToAddress(console, ZylSelectSeat, address);
            sendToAddress(console, ZylTeacherControl, address);
        }
    } else {
        // Turning off releases the seat, then sends teacher control, both with data 0.
        ConnectSub::SendZylFrame(console, ZylStartByte, ZylReleaseSeat, 0);
        ConnectSub::SendZylFrame(console, ZylStartByte, ZylTeacherControl, 0);
    }
    voqMode(console);
}


// With all set, the builder's third argument is true, and unless allOff is set the off-list
// becomes the on-list, so every seat it names is excluded.
void ApplyZylSeats(Console &console, bool all, bool allOff)
{
    HostLinkState &h = console.hostlink;
    if (!all) {
        BuildTuitionSwitchLists(console, false, false);
    } else {
        BuildTuitionSwitchLists(console, false, true);
        if (!allOff) {
            h.SwitchOnList = std::move(h.SwitchOffList);
            // A moved-from vector is valid but unspecified, so it is cleared to make it empty for
            // certain.
            h.SwitchOffList.clear();
        }
    }
    const SwitchList on = h.SwitchOnList;
    const SwitchList off = h.SwitchOffList;
    if (on.empty() && off.empty())
        return;
    // Progress counts entries: 2 on and 3 off show 1 to 5, with each step taken before its frame.
    ZylBatch batch(console, int(on.size() + off.size()));
    for (const SwitchEntry &entry : on) {
        batch.step();
        // On-list entries get SeatExcluded and off-list entries get SeatIncluded.
        sendToAddress(console, ZylSeatExcluded, entry.Code);
    }
    for (const SwitchEntry &entry : off) {
        batch.step();
        sendToAddress(console, ZylSeatIncluded, entry.Code);
    }
}

} // namespace ConnectSub_ZylV1

namespace ConnectSub_ZylV2 {

void SendZylFrame(Console &console, quint8 start, quint8 command, quint8 data)
{
    ConnectSub_ZylV1::SendZylFrame(console, start, command, data);
}

void InitZylBoxes(Console &console)
{
    initZylBoxesWith(console, ConnectSub_ZylV2::StopZylMode);
}

void TestZylBoxLink(Console &console, int seat)
{
    startZylLinkTest(console, seat, false);
}

// Selects and deselects each seat, then gives content control to the seat FindSeatByFlag7 returns
// if it is above 0. Content view always ends a non-empty batch.
void ApplyZylTuition(Console &console)
{
    BuildZylTuitionLists(console);
    const SwitchList on = console.hostlink.SwitchOnList;
    const SwitchList off = console.hostlink.SwitchOffList;
    if (on.empty() && off.empty())
        return;
    ZylBatch batch(console, int(on.size() + off.size()));
    for (const SwitchEntry &entry : on) {
        batch.step();
        sendToAddress(console, ZylSelectSeat, entry.Code);
    }
    for (const SwitchEntry &entry : off) {
        batch.step();
        sendToAddress(console, ZylDeselectSeat, entry.Code);
    }
    const int remoteSeat = FindSeatByFlag7(console, -1);
    if (remoteSeat > 0)
        sendToAddress(console, ZylContentControl, SeatZylAddress(console, remoteSeat));
    ConnectSub::SendZylFrame(console, ZylStartByte, ZylContentView, 0);
}

void ApplyZylBroadcast(Console &console)
{
    // No progress window, so no 500 ms pause at the end.
    ZylBatch batch(console, 0, false);
    BuildZylTuitionLists(console);
    if (!console.hostlink.SwitchOnList.empty())
        sendToAddress(console, ZylSelectSeat, console.hostlink.SwitchOnList.front().Code);
    if (!console.hostlink.SwitchOffList.empty())
        sendToAddress(console, ZylDeselectSeat, console.hostlink.SwitchOffList.front().Code);
    // Rebuilds the same SwitchOnList and SwitchOffList, so the checks below see the broadcast
    // lists, not the tuition lists used above.
    BuildZylBroadcastLists(console);
    const HostLinkState &h = console.hostlink;
    if (h.SwitchOnList.empty() && !h.SwitchOffList.empty())
        ConnectSub::SendZylFrame(console, ZylStartByte, ZylContentView, 0);
    else if (!h.SwitchOnList.empty())
        sendToAddress(console, ZylContentControl, h.SwitchOnList.front().Code);
}

void StopZylMode(Console &console, bool switchMode)
{
    if (switchMode)
        zylMode(console);
    ConnectSub_ZylV1::SendZylFrame(console, ZylStartByte, ZylReset, 0);
    if (switchMode)
        voqMode(console);
}

// switchMode works as in StopZylMode: true brackets the frame with the mode switches itself.
void SendZylCallClear(Console &console, bool switchMode)
{
    if (switchMode)
        zylMode(console);
    ConnectSub::SendZylFrame(console, ZylStartByte, ZylCallClear, 0);
    if (switchMode)
        voqMode(console);
}

void SendZylIdleVideo(Console &console)
{
    zylMode(console);
    ConnectSub::SendZylFrame(console, ZylStartByte, ZylBroadcastOn, 0);
    voqMode(console);
}

} // namespace ConnectSub_ZylV2
