// The Enter of the no-function, teaching, free-source and exam functions, the
// resent route of one seat and the record-switch apply of the intercom.
#include "boxcmd/box_traits.h"
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/service_commands.h"
#include "boxcmd/switch_list_builders.h"
#include "core/console.h"
#include "core/console_window_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"
#include "hostlink/transmission_log.h"

namespace boxcmd {

namespace {

// Only with video spying on, this refreshes the preview picture for the current function and item
// after the routes change.
void previewIfSpying(Console &c)
{
    if (c.windowState.VideoSpyOn)
        c.boxcmd.followUps.selectPreviewPicture(c, currentFunction(c), currentItem(c), false);
}

// The exam's video broadcast first takes the unselected seats' ZYL boxes.
void examVideoSwitch(Console &c)
{
    BuildTuitionSwitchLists(c, false, true);
    // With no seat to take off, nothing is switched and ExamZylSwitched keeps its value, so a
    // once-only model tries again on the next Enter.
    if (c.hostlink.SwitchOffList.empty())
        return;
    ConnectSub::ApplyZylSeats(c, true, false);
    // ApplyExamSeats reads this so that a model with examVideoSwitchOnce does not switch again.
    c.boxcmd.ExamZylSwitched = true;
}

void markOnEntries(Console &c)
{
    for (const SwitchEntry &e : c.hostlink.SwitchOnList)
        mark(c, e.Code);
}

void markSeatSource(Console &c, int seat)
{
    // A source of 0 means the seat has chosen none, so nothing is marked for it.
    const int source = c.seats.SeatInfo[seat].MusicChannel;
    if (source != 0)
        mark(c, source);
}

} // namespace

void RoutingBlock(Console &c, BoxModel m)
{
    // When routingBlockBatch is set, the busy flag, the mask, the seat routes and the source
    // routes go out inside one route batch; otherwise each is sent on its own.
    const bool batch = boxTraits(c, m).routingBlockBatch;
    if (batch)
        ConnectSub::BeginRouteBatch(c);
    ConnectSub::SetBoxBusy(c, true);
    ConnectSub::SendChannelMask(c);
    RouteSwitchedSeats(c, m, false);
    // The speaker button picks the mode: 1 when it is on, 0 when it is off.
    ConnectSub::RouteActiveSources(c, speakerButtonOn(c) ? 1 : 0, true);
    if (batch)
        ConnectSub::EndRouteBatch(c);
}

void ApplyNullSeats(Console &c, BoxModel m)
{
    // KA routes its switched seats with its own flag and no mask; the soft voice sends the IP talk
    // source; every other model sends the mask and the routes in one batch.
    switch (m) {
    case BoxModel::KA:
        RouteSwitchedSeats(c, m, true);
        break;
    case BoxModel::Soft:
        c.boxcmd.peerLink.sendSourceIpTalk(c);
        break;
    default:
        ConnectSub::BeginRouteBatch(c);
        ConnectSub::SendChannelMask(c);
        RouteSwitchedSeats(c, m, false);
        ConnectSub::EndRouteBatch(c);
        break;
    }
}

void ApplyTuitionSeats(Console &c, BoxModel m)
{
    const BoxTraits tr = boxTraits(c, m);
    // For an item not listed here, or one whose trait is off, the routing is left unchanged.
    switch (currentItem(c)) {
    case 0:
    case 9:
        if (tr.softVoice) {
            c.boxcmd.peerLink.sendSourceIpTalk(c);
        } else {
            RoutingBlock(c, m);
            previewIfSpying(c);
        }
        break;
    case 1:
        ConnectSub::ApplyZylTuition(c);
        break;
    case 2:
        if (!tr.softVoice) {
            ConnectSub::ApplyZylBroadcast(c);
            previewIfSpying(c);
        }
        break;
    case 3:
        if (!tr.softVoice)
            ConnectSub::ApplyZylSeats(c, false, false);
        break;
    case 5:
        if (tr.tuitionTranslate)
            ConnectSub::ApplyTranslateSeats(c);
        break;
    case 16:
    case 17:
        if (tr.tuitionPellar)
            ConnectSub::RunPellarCommand(c);
        break;
    default:
        break;
    }
}

void ApplyExamSeats(Console &c, BoxModel m)
{
    const BoxTraits tr = boxTraits(c, m);
    switch (currentItem(c)) {
    case 0:
        if (tr.softVoice)
            c.boxcmd.peerLink.sendSourceIpTalk(c);
        else
            RoutingBlock(c, m);
        break;
    case 1:
        // The video switch comes before the ZYL tuition apply; with examVideoSwitchOnce it runs
        // only until ExamZylSwitched is set.
        if (tr.examVideoSwitch && !(tr.examVideoSwitchOnce && c.boxcmd.ExamZylSwitched))
            examVideoSwitch(c);
        ConnectSub::ApplyZylTuition(c);
        break;
    case 9:
    case 10:
        if (tr.examRecorderRoute)
            RouteRecorderSeat(c);
        break;
    default:
        break;
    }
}

void ApplyFreeMusicSeats(Console &c, BoxModel)
{
    // Item 1 takes the ZYL tuition route instead of the per-seat source frames.
    if (currentItem(c) == 1) {
        ConnectSub::ApplyZylTuition(c);
        return;
    }
    setBusy(c);
    BuildSourceSwitchLists(c);
    const int t = teacherChannel(c);
    // The buffer is cleared once here; each seat's frame then starts from fresh marks.
    ClearCommandBuffer(c);
    // A released seat hears the teacher and its own chosen source.
    for (const SwitchEntry &e : SwitchList(c.hostlink.SwitchOffList)) {
        clearMarks(c);
        mark(c, t);
        markSeatSource(c, e.Seat);
        pack(c);
        sendHeader(c, 'S', e.Seat, e.Code);
    }
    // A talking seat also hears every other talking seat.
    for (const SwitchEntry &e : SwitchList(c.hostlink.SwitchOnList)) {
        clearMarks(c);
        markOnEntries(c);
        markSeatSource(c, e.Seat);
        mark(c, t);
        pack(c);
        sendHeader(c, 'S', e.Seat, e.Code);
    }
    // The teacher's own frame comes last: every talking seat, the teacher channel, and the floor
    // source when there is one.
    clearMarks(c);
    markOnEntries(c);
    mark(c, t);
    if (const auto source = floorSourceChannel(c))
        mark(c, *source);
    pack(c);
    sendHeader(c, 'S', TeacherSeat, t);
    setReady(c);
}

void ResendSeatRouting(Console &c, BoxModel m, int seat)
{
    const auto own = seatChannel(c, seat);
    // A seat with no box code has no channel to address, so the skip is logged and no frame goes
    // out.
    if (!own) {
        logSkip(c, QStringLiteral("route of seat %1: no box code").arg(seat));
        return;
    }
    const BoxTraits tr = boxTraits(c, m);
    const int t = teacherChannel(c);
    const auto marks = [&] {
        clearMarks(c);
        mark(c, t);
        markSeatSource(c, seat);
        // A talking seat also marks its own channel on top of the teacher and its chosen source.
        if (c.seats.SeatInfo[seat].Talk) {
            mark(c, t);
            mark(c, *own);
        }
        pack(c);
    };
    setBusy(c);
    // With resendInSeatBatch the seat frame sits between a 'z' and a 'y' frame, and it is 'S' when
    // the seat's music image is shown, 'R' otherwise.
    if (tr.resendInSeatBatch) {
        sendCleared(c, 'z', seat, 0);
        marks();
        const char letter = c.seats.controls.isShown(SeatElement::MusicImage, seat) ? 'S' : 'R';
        sendHeader(c, letter, seat, *own);
        sendCleared(c, 'y', seat, 0);
    } else {
        marks();
        sendHeader(c, 'S', seat, *own);
    }
    setReady(c);
}

void SendSwitchMark(Console &c, int seat, bool before)
{
    // The mark goes out between the frames of a route being built: the
    // buffer is put back as it was.
    const BoxCommandBuffer kept = c.hostlink.CommandBuffer;
    // before sends 'N', after sends 'O'.
    sendBytes(c, 'N', before ? 'N' : 'O', seat, 0, true);
    c.hostlink.CommandBuffer = kept;
}

void ApplyRecordSwitchSeats(Console &c)
{
    BuildHearSpySwitchLists(c);
    // The lists are copied before any frame goes out, so every step below works on the lists as
    // they were built here.
    const SwitchList on = c.hostlink.SwitchOnList;
    const SwitchList off = c.hostlink.SwitchOffList;
    const int t = teacherChannel(c);
    const auto teacherListen = [&] {
        ClearCommandBuffer(c);
        clearMarks(c);
        for (const SwitchEntry &e : on)
            mark(c, e.Code);
        if (const auto source = floorSourceChannel(c))
            mark(c, *source);
        pack(c);
        // The teacher's listen frame is bracketed by switch marks, N before and O after.
        SendSwitchMark(c, TeacherSeat, true);
        sendHeader(c, 'S', TeacherSeat, t);
        SendSwitchMark(c, TeacherSeat, false);
    };
    const auto teacherIdle = [&] {
        // While a teacher source is on, the teacher keeps it; otherwise the teacher is set idle
        // with a 't' frame and P 0 B.
        if (teacherSourceOn(c))
            return;
        ClearCommandBuffer(c);
        clearMarks(c);
        pack(c);
        sendHeader(c, 't', TeacherSeat, 0);
        sendBytes(c, 'P', '0', 'B', 0, false);
    };
    const auto addressSeats = [&](const SwitchList &list, char mode) {
        ClearCommandBuffer(c);
        clearMarks(c);
        for (const SwitchEntry &e : list) {
            sendHeader(c, 't', e.Seat, 0);
            sendBytes(c, 'P', '0', mode, 0, false);
        }
    };
    // Seats going off are addressed after the teacher is set to hear the remaining talkers, while
    // seats coming on are addressed before; each half ends its own log line.
    if (!off.empty()) {
        teacherListen();
        addressSeats(off, 'T');
        teacherIdle();
        EndLogLine(c);
    }
    if (!on.empty()) {
        addressSeats(on, 'S');
        teacherListen();
        teacherIdle();
        EndLogLine(c);
    }
    // This is cleared in every case, even when both lists were empty.
    c.boxcmd.RecordSwitchFlag = false;
}

} // namespace boxcmd
