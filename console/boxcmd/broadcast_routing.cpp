// Group broadcast: each group hears a source of its own; the source press of
// the functions whose sources are mutually exclusive.
#include "boxcmd/box_recorder_frames.h"
#include "boxcmd/box_traits.h"
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/service_commands.h"
#include "boxcmd/switch_list_builders.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/progress_form.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"

namespace boxcmd {

namespace {

// A seat that does not talk is put back into the group display.
void groupDisplay(Console &c, int seat)
{
    sendHeader(c, 't', seat, 0);
    sendBytes(c, 'P', '0', 'I', 0, false);
    sendHeader(c, 't', seat, 0);
    sendBytes(c, 'P', '0', 'M', 0, false);
}

// Marks the channel of each active seat with a new pending talk. seatChannel can give no channel,
// so its result goes through markOpt.
void markTalkers(Console &c)
{
    // Seats run from 1 to MaxSeats inclusive, so entry 0 of the seat tables is not visited.
    for (int seat = 1; seat <= MaxSeats; ++seat)
        if (c.seats.SeatInfo[seat].Active && c.seats.PendingTalk[seat].New)
            markOpt(c, seatChannel(c, seat));
}

void markCommittedSource(Console &c, int seat)
{
    const auto &type = c.seats.SeatMusicType[seat];
    // A committed type of 0 leaves the marks unchanged, whatever channel is stored.
    if (type.Committed != 0)
        mark(c, c.seats.SeatMusicChannel[seat].Committed);
}

// The teacher's box in group broadcast (withTeacherOnly) and free source.
void routeTeacherBox(Console &c, bool freeSource)
{
    // The marks are the first active source's channel (when k is not 0), every code in the freshly
    // built switch-on list, and the teacher channel under the rules below.
    const int k = firstActiveSource(c);
    BuildSourceSwitchLists(c);
    ClearCommandBuffer(c);
    clearMarks(c);
    if (k != 0)
        mark(c, sourceChannel(c, k));
    const int t = teacherChannel(c);
    const bool teacher = teacherSourceOn(c);
    for (const SwitchEntry &e : c.hostlink.SwitchOnList)
        mark(c, e.Code);
    // Only free source with no teacher source and an empty switch-on list drops the teacher mark
    // and sends listener 0. In every other case the listener is the teacher channel.
    int listener = t;
    if (freeSource) {
        if (teacher || !c.hostlink.SwitchOnList.empty())
            mark(c, t);
        else
            listener = 0;
    } else if (teacher) {
        mark(c, t);
    }
    pack(c);
    sendHeader(c, 'S', TeacherSeat, listener);
}

void RouteInterpretationSource(Console &c)
{
    const int t = teacherChannel(c);
    ClearCommandBuffer(c);
    clearMarks(c);
    mark(c, t);
    markOpt(c, floorSourceChannel(c));
    pack(c);
    sendHeader(c, 'F', 0, 0);
    // The speaker route goes out after the 'F' frame with the teacher and floor channels.
    SendSpeakerRoute(c);
}

void stopRecorderButton(Console &c)
{
    SendTeacherBoxStop(c);
    setTeacherRecState(c, 3);
    SendBoxAudioPath(c, 3);
}

} // namespace

void ApplyBroadcastSeats(Console &c)
{
    const int t = teacherChannel(c);
    BuildBroadcastGroupLists(c);
    // The loops below iterate these copies, not c.hostlink's lists.
    const SwitchList on = c.hostlink.SwitchOnList;
    const SwitchList off = c.hostlink.SwitchOffList;
    ClearCommandBuffer(c);
    // n decides whether a progress window is shown and, when it is 0, that only talker changes are
    // routed.
    const int n = int(on.size() + off.size());
    setBusy(c);
    if (n > 0) {
        ShowProgressWindow(c, 0, n);
        pumpMessages();
    }
    // Each entry takes one progress step, even when its seat has no channel. Example: a switch-on
    // entry for seat 3 with code 12, not talking, marks t and 12, sends 'S' to seat 3 with its own
    // channel, then the group display frames.
    const auto routeGroupSeat = [&](const SwitchEntry &e, bool withSource) {
        StepProgressWindow(c);
        const auto own = seatChannel(c, e.Seat);
        if (!own)
            return;
        const bool talks = c.seats.PendingTalk[e.Seat].New;
        clearMarks(c);
        mark(c, t);
        if (withSource)
            mark(c, e.Code);
        if (talks)
            markTalkers(c);
        pack(c);
        sendHeader(c, 'S', e.Seat, *own);
        if (!talks)
            groupDisplay(c, e.Seat);
    };
    for (const SwitchEntry &e : on)
        routeGroupSeat(e, true);
    for (const SwitchEntry &e : off)
        routeGroupSeat(e, false);

    // A talker change waits for an Enter that changes no source.
    if (n == 0) {
        // The source lists replace the group lists here. Seats in the switch-off list hear only
        // their committed source and the teacher, and go back to the group display.
        BuildSourceSwitchLists(c);
        const SwitchList talkOn = c.hostlink.SwitchOnList;
        const SwitchList talkOff = c.hostlink.SwitchOffList;
        ClearCommandBuffer(c);
        for (const SwitchEntry &e : talkOff) {
            clearMarks(c);
            markCommittedSource(c, e.Seat);
            mark(c, t);
            pack(c);
            sendHeader(c, 'S', e.Seat, e.Code);
            groupDisplay(c, e.Seat);
        }
        for (const SwitchEntry &e : talkOn) {
            clearMarks(c);
            mark(c, t);
            markCommittedSource(c, e.Seat);
            // Each talker gets every switched-on code, its own included, so all talkers hear one
            // another.
            for (const SwitchEntry &other : talkOn)
                mark(c, other.Code);
            pack(c);
            sendHeader(c, 'S', e.Seat, e.Code);
        }
        routeTeacherBox(c, false);
    }
    // setReady runs on every path, closing the setBusy above. The window close and the 500 ms wait
    // only follow a window that was shown.
    if (n > 0) {
        CloseProgressWindow(c);
        c.WaitMs(500);
    }
    setReady(c);
}

void RouteBroadcastSource(Console &c, BoxModel m, int button)
{
    const BoxTraits tr = boxTraits(c, m);
    const int function = currentFunction(c);
    // In interpretation (function 2, item 5) with the guard, button 1 is ignored. While SourceSeat
    // is 0 or more, a press passes only if it is the active button and sourceOn reports it off.
    const bool interpretation = function == 2 && currentItem(c) == 5;
    if (tr.broadcastInterpretGuard && interpretation) {
        if (button == 1)
            return;
        if (c.boxcmd.SourceSeat >= 0 && (sourceOn(c, button) || button != activeSourceButton(c))) {
            ShowMessage(c, c.texts.value(QStringLiteral("MStr_StudentNowTranslate")), 64,
                        c.texts.value(QStringLiteral("MStr_Message")), false, false);
            return;
        }
    }
    if (button == 1) {
        // Button 1 toggles the teacher source. In functions 4 and 5 it needs
        // broadcastTeacherInFunctions45.
        if ((function == 4 || function == 5) && !tr.broadcastTeacherInFunctions45)
            return;
        const bool nowOn = !teacherSourceOn(c);
        markSourceButton(c, 1, nowOn);
        SendBoxAudioPath(c, nowOn ? 11 : 12);
    } else {
        // The recorder is the button after the last source button. Other buttons exclude each
        // other: pressing an on button turns the active one off and leaves none active. Example:
        // with 2 active, pressing 4 turns 2 off and makes 4 active.
        const int recorder = sourceButtonCount(c) + 1;
        const int active = activeSourceButton(c);
        if (sourceOn(c, button)) {
            markSourceButton(c, active, false);
            if (tr.broadcastRecorderButton && active == recorder)
                stopRecorderButton(c);
            setActiveSourceButton(c, 0);
        } else {
            if (active != 0 && active != button) {
                markSourceButton(c, active, false);
                if (tr.broadcastRecorderButton && active == recorder)
                    stopRecorderButton(c);
            }
            setActiveSourceButton(c, button);
            markSourceButton(c, button, true);
        }
    }
    // Function 4 routes the teacher box and 5 does the same with a free source. Every case other
    // than the guarded interpretation sends the mask and the seat routing in one batch.
    if (function == 4) {
        routeTeacherBox(c, false);
    } else if (function == 5) {
        routeTeacherBox(c, true);
    } else if (interpretation && tr.broadcastInterpretGuard) {
        if (!tr.softVoice)
            RouteInterpretationSource(c);
    } else {
        ConnectSub::BeginRouteBatch(c);
        ConnectSub::SendChannelMask(c);
        if (tr.softVoice)
            c.boxcmd.peerLink.sendSourceIpTalk(c);
        else
            RouteSwitchedSeats(c, m, false);
        ConnectSub::EndRouteBatch(c);
    }
}

} // namespace boxcmd
