// Source presses outside the broadcast-style functions, the teacher source,
// the earphone-broadcast and amplifier buttons, the amplifier route and the
// start and stop of the free-source function.
#include "boxcmd/box_traits.h"
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/service_commands.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables.h"
#include "core/utilities.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"

namespace boxcmd {

namespace {

void toggleSourceButton(Console &c, int button)
{
    markSourceButton(c, button, !sourceOn(c, button));
}

// The seat routing of a source change: the module's routing core, or the
// network voice of the soft variant.
void routeSeats(Console &c, BoxModel m)
{
    // The soft-voice model sends the talk over peerLink. Other models use RouteSwitchedSeats
    // without its own batch, since each caller here already opened one.
    if (boxTraits(c, m).softVoice)
        c.boxcmd.peerLink.sendSourceIpTalk(c);
    else
        RouteSwitchedSeats(c, m, false);
}

} // namespace

// The amplifier is routed after the batch ends, with sources 0, so it gets an empty bitmap.
void RouteDataAdSource(Console &c, BoxModel m, int button)
{
    toggleSourceButton(c, button);
    ConnectSub::SetBoxBusy(c, true);
    ConnectSub::BeginRouteBatch(c);
    ConnectSub::SendChannelMask(c);
    routeSeats(c, m);
    ConnectSub::EndRouteBatch(c);
    ConnectSub::RouteActiveSources(c, 0, true);
}

void RouteExerciseSource(Console &c, BoxModel, int button)
{
    toggleSourceButton(c, button);
    ConnectSub::SetBoxBusy(c, true);
    ConnectSub::BeginRouteBatch(c);
    ConnectSub::SendChannelMask(c);
    ConnectSub::EndRouteBatch(c);
    ConnectSub::RouteActiveSources(c, 0, true);
    // A source switched off leaves the teams to be routed afresh.
    if (!sourceOn(c, button))
        c.boxcmd.followUps.applyExerciseTeamPlan(c, true);
}

// Turning the teacher source off only clears its button and sends no routing.
void SelectTeacherSource(Console &c, BoxModel m, int on)
{
    if (on == 0) {
        markSourceButton(c, 1, false);
        return;
    }
    markSourceButton(c, 1, true);
    ConnectSub::BeginRouteBatch(c);
    ConnectSub::SendChannelMask(c);
    routeSeats(c, m);
    ConnectSub::EndRouteBatch(c);
}

void ToggleMonitorOut(Console &c, BoxModel m)
{
    RestoreKeyFocus(c);
    // RoutingBusy makes the toggle a no-op while another routing runs. With the interpreter trait
    // in function 10, the flag is flipped and the interpreter route takes over without setting
    // busy.
    if (c.core.RoutingBusy)
        return;
    setMonitorOut(c, !monitorOutOn(c));
    if (boxTraits(c, m).monitorOutInterpreter && currentFunction(c) == 10) {
        ConnectSub::RouteTranSysMonitorOut(c);
        return;
    }
    setBusy(c);
    c.core.RoutingBusy = true;
    ConnectSub::BeginRouteBatch(c);
    ConnectSub::SetBoxBusy(c, true);
    ConnectSub::SendChannelMask(c);
    routeSeats(c, m);
    ConnectSub::RouteActiveSources(c, speakerButtonOn(c) ? 1 : 0, true);
    ConnectSub::EndRouteBatch(c);
    c.core.RoutingBusy = false;
    setReady(c);
}

void ToggleSpeaker(Console &c, BoxModel)
{
    RestoreKeyFocus(c);
    if (c.core.RoutingBusy)
        return;
    setBusy(c);
    c.core.RoutingBusy = true;
    setSpeakerButton(c, !speakerButtonOn(c));
    ConnectSub::RouteActiveSources(c, speakerButtonOn(c) ? 1 : 0, true);
    setReady(c);
    c.core.RoutingBusy = false;
}

void RouteActiveSources(Console &c, BoxModel m, int sources, bool bracket)
{
    const BoxTraits tr = boxTraits(c, m);
    if (bracket)
        ConnectSub::SetBoxBusy(c, true);
    clearMarks(c);
    if (sources != 0) {
        // Only buttons 1 to 9 are scanned, and buttons that are off or of type 0 are skipped.
        for (int i = 1; i <= 9; ++i) {
            if (!sourceOn(c, i) || sourceType(c, i) == 0)
                continue;
            const int channel = sourceChannel(c, i);
            if (tr.activeSourcesSkipChannel0 && channel == 0)
                continue;
            if (sourceType(c, i) != 1) {
                mark(c, channel);
                continue;
            }
            // The teacher's source: the amplifier also plays what the seats
            // were last routed to hear, and the teacher only when asked.
            if (c.options.OptTalkSpeaker)
                c.hostlink.Marks = c.hostlink.SavedMarks;
            // Without OptTrSpeaker the teacher channel is unmarked, even when it came from
            // SavedMarks.
            if (c.options.OptTrSpeaker)
                mark(c, channel);
            else
                c.hostlink.Marks[static_cast<std::size_t>(teacherChannel(c))] = false;
        }
        const int function = currentFunction(c);
        const int item = currentItem(c);
        const bool operateItem = (function == 2 && (item == 7 || item == 8))
                                 || (function == 6 && (item == 9 || item == 10));
        // The operated seat is added only in the operate items, and only for models with the
        // trait, OptTalkSpeaker set and a seat operated.
        if (tr.activeSourcesOperatedSeat && c.options.OptTalkSpeaker && operSeat(c) >= 1 && operateItem)
            markOpt(c, seatChannel(c, operSeat(c)));
    }
    pack(c);
    // The bitmap is built but only sent when the amplifier is enabled with a channel.
    if (c.options.OptSpeaker && c.options.OptSpeakerChannel != -1)
        sendHeader(c, 'S', 0, c.options.OptSpeakerChannel);
    if (bracket)
        ConnectSub::SetBoxBusy(c, false);
}

void TeacherOnlyFloor(Console &c, bool amplifier)
{
    const int t = teacherChannel(c);
    const auto teacherOnly = [&] {
        clearMarks(c);
        mark(c, t);
        pack(c);
    };
    ClearCommandBuffer(c);
    teacherOnly();
    sendHeader(c, 'F', 0, 0);
    // SendSpeakerRoute clears the marks, so the teacher-only bitmap is rebuilt before the 'S'
    // frame to the teacher's box.
    if (amplifier) {
        SendSpeakerRoute(c);
        teacherOnly();
    }
    sendHeader(c, 'S', TeacherSeat, t);
}

void StartFreeMusicMode(Console &c, BoxModel m)
{
    const BoxTraits tr = boxTraits(c, m);
    setBusy(c);
    ConnectSub::BeginRouteBatch(c);
    if (tr.freeSourceAnswerKeys)
        ConnectSub::StartAnswerCollect(c);
    if (tr.freeSourceRawCount) {
        // The count of source buttons less one goes out as a raw byte; with
        // no button laid out the slot keeps the end mark.
        ClearCommandBuffer(c);
        BoxCommandBuffer &buf = c.hostlink.CommandBuffer;
        buf[1] = 'H';
        buf[2] = '0';
        // With 4 source buttons this byte is 3.
        buf[3] = qint16(sourceButtonCount(c) - 1);
        buf[4] = '0';
        buf[5] = '0';
        SendBoxCommand(c, 0);
    } else {
        sendCleared(c, 'H', 0, 0);
    }
    TeacherOnlyFloor(c, true);
    if (tr.freeSourceBoxMode) {
        ClearCommandBuffer(c);
        clearMarks(c);
        pack(c);
        sendBytes(c, 'P', '0', 'J', 0, false);
        sendBytes(c, 'P', '0', 'E', 0, false);
    }
    ConnectSub::EndRouteBatch(c);
    setReady(c);
    // The flag is set last. StopFreeMusicMode skips an unforced stop while it is false.
    c.boxcmd.FreeMusicStarted = true;
    c.hostlink.AcceptBoxReplies = true;
}

void StopFreeMusicMode(Console &c, BoxModel m, bool force)
{
    if (!force && !c.boxcmd.FreeMusicStarted)
        return;
    SetCommandHeader(c, QStringLiteral("h"), 0, 0, true);
    clearMarks(c);
    pack(c);
    SendBoxCommand(c, 0);
    // Only the KA model leaves answer collection running.
    if (m != BoxModel::KA)
        ConnectSub::StopAnswerCollect(c);
    ConnectSub::SendRouteIdle(c);
    c.boxcmd.FreeMusicStarted = false;
    c.hostlink.AcceptBoxReplies = false;
}

} // namespace boxcmd
