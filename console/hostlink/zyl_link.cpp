/*
 * Sends three-byte ZYL frames (start, command, data) on the control port, choosing between two
 * command sets by OptZylVer. The top-level functions dispatch to ConnectSub_ZylV1 or
 * ConnectSub_ZylV2 and, apart from SendZylFrame's copy to the context PC, do nothing for other
 * versions. Most operations switch the link to ZYL mode before their frames and back to VOQ mode
 * after them. Batches do this through ZylBatch, which also holds the busy state and a progress
 * window. Seat switching reads SwitchOnList and SwitchOffList from console.hostlink, so the
 * matching Build function must run first.
 */
#include "zyl_link.h"

#include "core/console.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/switch_lists.h"

namespace {

bool zylSendAllowed(const Console &console)
{
    const AdvanceOptions &o = console.options;
    // Sends to both ports need all of this: the host port open, hardware not skipped, not the
    // one-box demo, and the ZYL box option on.
    return HostPortOpen(console) && !o.OptSkipHardware && !o.OptOneBoxDemo && o.OptZylBox;
}

QByteArray zylFrame(quint8 start, quint8 command, quint8 data)
{
    QByteArray frame;
    frame.append(char(start)).append(char(command)).append(char(data));
    return frame;
}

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
    // For example, code 300 is skipped; cast to quint8 it would address 44.
    if (address < 0 || address > 255)
        return;
    SendZylFrame(console, ZylStartByte, command, quint8(address));
}

int spySeatAddress(Console &console, int student)
{
    const int seat = console.hostlink.services.FindSeatOfStudent(console, student);
    return SeatZylAddress(console, seat);
}

// Busy, the progress window and ZYL mode around a batch of frames; VOQ mode,
// the window closed, 500 ms and ready after it.
class ZylBatch {
public:
    // The destructor does the closing half, so the batch object must outlive every frame of its
    // batch. The 500 ms wait happens only with the progress window.
    ZylBatch(Console &console, int maximum, bool withProgress = true)
        : console_(console), withProgress_(withProgress), sequence_(console)
    {
        HostLinkServices &s = console.hostlink.services;
        s.SetBusyState(console, true);
        if (withProgress_)
            s.ShowProgress(console, 0, maximum);
        zylMode(console);
    }
    // This body runs before the members are destroyed, so sequence_ still exists while VOQ mode is
    // set.
    ~ZylBatch()
    {
        HostLinkServices &s = console_.hostlink.services;
        voqMode(console_);
        if (withProgress_) {
            s.CloseProgress(console_);
            console_.WaitMs(500);
        }
        s.SetBusyState(console_, false);
    }
    // Pre-increment makes the first step show 1, so one step per frame ends at the maximum given
    // to the constructor.
    void step() { console_.hostlink.services.SetProgressValue(console_, ++value_); }

private:
    Console &console_;
    bool withProgress_;
    CommandSequence sequence_;
    int value_ = 0;
};

} // namespace

namespace ConnectSub_ZylV1 {

void SendZylFrame(Console &console, quint8 start, quint8 command, quint8 data)
{
    if (!zylSendAllowed(console))
        return;
    const QByteArray frame = zylFrame(start, command, data);
    // The log line is written only after the link delay has passed.
    console.hostlink.ControlPcCom->write(frame);
    WaitLinkDelay(console, ZylSendDelayKind);
    LogFrame(console, QStringLiteral("ZYL> "), frame);
}

void SendZylFrameToContextPc(Console &console, quint8 start, quint8 command, quint8 data)
{
    if (!zylSendAllowed(console))
        return;
    const QByteArray frame = zylFrame(start, command, data);
    SerialPort *port = console.hostlink.ContextPcCom.get();
    // The frame is logged whether or not the context PC port is open; ON or OFF tells whether it
    // went out.
    if (port && port->isOpen()) {
        port->write(frame);
        LogFrame(console, QStringLiteral("To Context PC (ON) > "), frame);
    } else {
        LogFrame(console, QStringLiteral("To Context PC (OFF) > "), frame);
    }
}

void InitZylBoxes(Console &console)
{
    zylMode(console);
    // The call clear comes from the V2 set. Both calls pass false because ZYL mode is already on
    // here.
    ConnectSub_ZylV2::SendZylCallClear(console, false);
    ConnectSub_ZylV1::StopZylMode(console, false);
    voqMode(console);
}

void TestZylBoxLink(Console &console, int seat)
{
    console.hostlink.ZylLinkTestSeat = seat;
    zylMode(console);
    // Only V1 sets ExpectedReplyMode before the test frame; V2 leaves it unchanged.
    console.hostlink.ExpectedReplyMode = 3;
    const int address = SeatZylAddress(console, seat);
    // A negative address sends nothing, but ZylLinkTestSeat and the link mode are already set.
    if (address >= 0)
        ConnectSub_ZylV1::SendZylFrame(console, ZylStartByte, ZylLinkTest, quint8(address));
}

void ApplyZylTuition(Console &console)
{
    BuildZylTuitionLists(console);
    const HostLinkState &h = console.hostlink;
    // With both lists empty no batch opens, so busy, progress and mode stay untouched.
    if (h.SwitchOnList.empty() && h.SwitchOffList.empty())
        return;
    const bool anyOn = !h.SwitchOnList.empty();
    ZylBatch batch(console, 1);
    // Only whether any seat is switched on matters: broadcast-on if so, otherwise reset unless
    // ScreenBroadcastLock is set. The global SendZylFrame is used, so the frame also goes to the
    // context PC.
    if (anyOn)
        ::SendZylFrame(console, ZylStartByte, ZylBroadcastOn, 0);
    else if (!console.core.ScreenBroadcastLock)
        ::SendZylFrame(console, ZylStartByte, ZylReset, 0);
}

void ApplyZylBroadcast(Console &console)
{
    // The batch opens before the lists are built, so busy and ZYL mode come on even when both
    // lists turn out empty.
    ZylBatch batch(console, 1);
    BuildZylBroadcastLists(console);
    const HostLinkState &h = console.hostlink;
    // Only the first on entry is addressed. Off entries alone give one broadcast-on frame.
    if (!h.SwitchOnList.empty())
        sendToAddress(console, ZylRemoteSeat, h.SwitchOnList.front().Code);
    else if (!h.SwitchOffList.empty())
        ::SendZylFrame(console, ZylStartByte, ZylBroadcastOn, 0);
}

void StopZylMode(Console &console, bool switchMode)
{
    if (switchMode)
        zylMode(console);
    // Under ScreenBroadcastLock V1 sends no reset; the V2 form always does.
    if (!console.core.ScreenBroadcastLock)
        ConnectSub_ZylV1::SendZylFrame(console, ZylStartByte, ZylReset, 0);
    if (switchMode)
        voqMode(console);
}

void SendZylIdle(Console &console)
{
    zylMode(console);
    ::SendZylFrame(console, ZylStartByte, ZylReset, 0);
    voqMode(console);
}

void SpyZylSeat(Console &console, int first, int student)
{
    zylMode(console);
    // A first of 1 selects and monitors the student's seat; any other value resets.
    if (first == 1) {
        const int address = spySeatAddress(console, student);
        sendToAddress(console, ZylSelectSeat, address);
        sendToAddress(console, ZylMonitorSeat, address);
    } else {
        ::SendZylFrame(console, ZylStartByte, ZylReset, 0);
    }
    voqMode(console);
}

void TalkZylSpySeat(Console &console, int first)
{
    zylMode(console);
    // When the seat has no usable address, the select is skipped and only the data-0 frame below
    // goes out.
    const int address = spySeatAddress(console, console.modes.SpyCycle[2]);
    sendToAddress(console, ZylSelectSeat, address);
    if (first == 1)
        ::SendZylFrame(console, ZylStartByte, ZylContentView, 0);
    else
        ::SendZylFrame(console, ZylStartByte, ZylMonitorSeat, 0);
    voqMode(console);
}

void IntercomZylSpySeat(Console &console, int first)
{
    zylMode(console);
    if (first == 1) {
        const int address = spySeatAddress(console, console.modes.SpyCycle[2]);
        // NullButtonOn[3] picks the content view and content control pair; otherwise select and
        // teacher control are sent.
        if (console.modes.NullButtonOn[3]) {
            sendToAddress(console, ZylContentView, address);
            sendToAddress(console, ZylContentControl, address);
        } else {
            sendToAddress(console, ZylSelectSeat, address);
            sendToAddress(console, ZylTeacherControl, address);
        }
    } else {
        ::SendZylFrame(console, ZylStartByte, ZylReleaseSeat, 0);
        ::SendZylFrame(console, ZylStartByte, ZylTeacherControl, 0);
    }
    voqMode(console);
}

} // namespace ConnectSub_ZylV1

namespace ConnectSub_ZylV2 {

void SendZylFrame(Console &console, quint8 start, quint8 command, quint8 data)
{
    // V2 shares V1's port, checks, delay and log.
    ConnectSub_ZylV1::SendZylFrame(console, start, command, data);
}

void InitZylBoxes(Console &console)
{
    zylMode(console);
    ConnectSub_ZylV2::SendZylCallClear(console, false);
    // Unlike V1, this sends the reset even under ScreenBroadcastLock.
    ConnectSub_ZylV2::StopZylMode(console, false);
    voqMode(console);
}

void TestZylBoxLink(Console &console, int seat)
{
    console.hostlink.ZylLinkTestSeat = seat;
    zylMode(console);
    const int address = SeatZylAddress(console, seat);
    if (address >= 0)
        ConnectSub_ZylV2::SendZylFrame(console, ZylStartByte, ZylLinkTest, quint8(address));
}

void ApplyZylTuition(Console &console)
{
    BuildZylTuitionLists(console);
    const SwitchList on = console.hostlink.SwitchOnList;
    const SwitchList off = console.hostlink.SwitchOffList;
    if (on.empty() && off.empty())
        return;
    // Progress counts both lists: 3 on seats and 2 off seats run the bar from 1 to 5.
    ZylBatch batch(console, int(on.size() + off.size()));
    for (const SwitchEntry &entry : on) {
        batch.step();
        sendToAddress(console, ZylSelectSeat, entry.Code);
    }
    for (const SwitchEntry &entry : off) {
        batch.step();
        sendToAddress(console, ZylDeselectSeat, entry.Code);
    }
    // After the seat frames, the seat found by FindSeatByFlag7 gets content control. A
    // content-view frame with data 0 is then the last frame sent.
    const int remoteSeat = console.hostlink.services.FindSeatByFlag7(console, true);
    if (remoteSeat > 0)
        sendToAddress(console, ZylContentControl, SeatZylAddress(console, remoteSeat));
    ::SendZylFrame(console, ZylStartByte, ZylContentView, 0);
}

void ApplyZylBroadcast(Console &console)
{
    // There is no progress window and no 500 ms wait, but busy and ZYL mode apply as in any batch.
    ZylBatch batch(console, 0, false);
    BuildZylTuitionLists(console);
    // From the tuition lists, only the first on entry and the first off entry are sent.
    if (!console.hostlink.SwitchOnList.empty())
        sendToAddress(console, ZylSelectSeat, console.hostlink.SwitchOnList.front().Code);
    if (!console.hostlink.SwitchOffList.empty())
        sendToAddress(console, ZylDeselectSeat, console.hostlink.SwitchOffList.front().Code);
    // This build replaces both lists, so what follows reads the broadcast lists.
    BuildZylBroadcastLists(console);
    const HostLinkState &h = console.hostlink;
    if (h.SwitchOnList.empty() && !h.SwitchOffList.empty())
        ::SendZylFrame(console, ZylStartByte, ZylContentView, 0);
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

void SendZylCallClear(Console &console, bool switchMode)
{
    if (switchMode)
        zylMode(console);
    ::SendZylFrame(console, ZylStartByte, ZylCallClear, 0);
    if (switchMode)
        voqMode(console);
}

void SendZylIdleVideo(Console &console)
{
    zylMode(console);
    ::SendZylFrame(console, ZylStartByte, ZylBroadcastOn, 0);
    voqMode(console);
}

} // namespace ConnectSub_ZylV2

void SendZylFrame(Console &console, quint8 start, quint8 command, quint8 data)
{
    // A version other than 1 or 2 sends nothing to the box, yet the context PC copy below does not
    // check the version.
    const int version = console.options.OptZylVer;
    if (version == 1)
        ConnectSub_ZylV1::SendZylFrame(console, start, command, data);
    else if (version == 2)
        ConnectSub_ZylV2::SendZylFrame(console, start, command, data);
    if (command == ZylReset || command == ZylBroadcastOn || command == ZylRemoteSeat)
        ConnectSub_ZylV1::SendZylFrameToContextPc(console, start, command, data);
}

namespace {

template <typename V1, typename V2>
void byVersion(Console &console, V1 v1, V2 v2)
{
    // For versions other than 1 and 2, neither lambda runs.
    if (console.options.OptZylVer == 1)
        v1();
    else if (console.options.OptZylVer == 2)
        v2();
}

} // namespace

void InitZylBoxes(Console &console)
{
    byVersion(console, [&] { ConnectSub_ZylV1::InitZylBoxes(console); },
              [&] { ConnectSub_ZylV2::InitZylBoxes(console); });
}

void TestZylBoxLink(Console &console, int seat)
{
    byVersion(console, [&] { ConnectSub_ZylV1::TestZylBoxLink(console, seat); },
              [&] { ConnectSub_ZylV2::TestZylBoxLink(console, seat); });
}

void ApplyZylTuition(Console &console)
{
    byVersion(console, [&] { ConnectSub_ZylV1::ApplyZylTuition(console); },
              [&] { ConnectSub_ZylV2::ApplyZylTuition(console); });
}

void ApplyZylBroadcast(Console &console)
{
    byVersion(console, [&] { ConnectSub_ZylV1::ApplyZylBroadcast(console); },
              [&] { ConnectSub_ZylV2::ApplyZylBroadcast(console); });
}

void ApplyZylSeats(Console &console, bool all, bool allOff)
{
    if (console.options.OptZylVer != 1 && console.options.OptZylVer != 2)
        return;
    HostLinkState &h = console.hostlink;
    if (!all) {
        BuildTuitionSwitchLists(console, false, false);
    } else {
        BuildTuitionSwitchLists(console, false, true);
        if (!allOff) {
            // With all and not allOff, every built entry ends up in the on list and is sent
            // ZylSeatExcluded. After std::move the source vector's contents are unspecified, so
            // clear() is what makes it empty.
            h.SwitchOnList = std::move(h.SwitchOffList);
            h.SwitchOffList.clear();
        }
    }
    const SwitchList on = h.SwitchOnList;
    const SwitchList off = h.SwitchOffList;
    if (on.empty() && off.empty())
        return;
    // On entries are sent ZylSeatExcluded and off entries ZylSeatIncluded, one progress step per
    // frame.
    ZylBatch batch(console, int(on.size() + off.size()));
    for (const SwitchEntry &entry : on) {
        batch.step();
        sendToAddress(console, ZylSeatExcluded, entry.Code);
    }
    for (const SwitchEntry &entry : off) {
        batch.step();
        sendToAddress(console, ZylSeatIncluded, entry.Code);
    }
}

void StopZylMode(Console &console, bool switchMode)
{
    byVersion(console, [&] { ConnectSub_ZylV1::StopZylMode(console, switchMode); },
              [&] { ConnectSub_ZylV2::StopZylMode(console, switchMode); });
}

void SendZylCallClear(Console &console, bool switchMode)
{
    // Both versions use the V2 call clear.
    if (console.options.OptZylVer == 1 || console.options.OptZylVer == 2)
        ConnectSub_ZylV2::SendZylCallClear(console, switchMode);
}

void SendZylIdle(Console &console)
{
    // Both versions use the V1 idle, which resets regardless of ScreenBroadcastLock.
    if (console.options.OptZylVer == 1 || console.options.OptZylVer == 2)
        ConnectSub_ZylV1::SendZylIdle(console);
}

void SendZylIdleV2(Console &console)
{
    // Both versions send the V2 idle, a broadcast-on frame.
    if (console.options.OptZylVer == 1 || console.options.OptZylVer == 2)
        ConnectSub_ZylV2::SendZylIdleVideo(console);
}
