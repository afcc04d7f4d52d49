// The interpreter system (function 10): booths, floor, speaker, the teacher's
// box and the listeners' booth keys; and the interpretation item of teaching.
#include "boxcmd/booth_map.h"
#include "boxcmd/box_traits.h"
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/service_commands.h"
#include "boxcmd/switch_list_builders.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/progress_form.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/switch_lists.h"
#include "hostlink/transmission_log.h"

namespace boxcmd {

namespace {

// The speaker: the first talking seat, with its channel.
std::optional<SwitchEntry> speaker(Console &c)
{
    // BuildSourceSwitchLists refills the shared SwitchOnList, and the front entry is taken as the
    // speaker. The list stays filled, so after this call a caller reading SwitchOnList sees the
    // talking seats.
    BuildSourceSwitchLists(c);
    if (c.hostlink.SwitchOnList.empty())
        return std::nullopt;
    return c.hostlink.SwitchOnList.front();
}

// The monitored seat's channel.
std::optional<int> monitored(Console &c)
{
    // BuildHearSpySwitchLists overwrites the same shared SwitchOnList and SwitchOffList that
    // speaker() fills, so the lookup that ran last decides what a caller finds there.
    BuildHearSpySwitchLists(c);
    if (c.hostlink.SwitchOnList.empty())
        return std::nullopt;
    return c.hostlink.SwitchOnList.front().Code;
}

// Counts across every seat 1 to MaxSeats, not only up to SeatCount: a seat counts when it is
// active and its booth number is above 0.
int boothSeatCount(const Console &c)
{
    int n = 0;
    for (int s = 1; s <= MaxSeats; ++s)
        if (c.seats.SeatInfo[s].Active && c.settings.SeatBoothTable[s] > 0)
            ++n;
    return n;
}

// "H" 0 n 00 with the count of booth seats as a raw byte on the later
// models, "H0000" on box types 2 and 3.
void sendBoothCount(Console &c)
{
    // On the KC traits the count goes out as a raw byte, so 12 booth seats send 'H', '0', byte 12,
    // "00"; otherwise the plain two-digit header H0000 is sent.
    if (boxTraits(c, BoxModel::KC).boothCountRaw)
        sendBytes(c, 'H', '0', boothSeatCount(c), 0, true);
    else
        sendCleared(c, 'H', 0, 0);
}

// The start of a routing that touches the floor: busy, batch, the routing
// idle, every listener back on the floor. Returns the speaker.
std::optional<SwitchEntry> openFloorRouting(Console &c)
{
    // The speaker is read after the buffer is cleared and before the routing goes idle and the
    // booth map is reset. The caller must later clear the box busy flag, end the batch and call
    // setReady, as both callers do.
    setBusy(c);
    ConnectSub::BeginRouteBatch(c);
    ConnectSub::SetBoxBusy(c, true);
    ClearCommandBuffer(c);
    const auto sp = speaker(c);
    ConnectSub::SendRouteIdle(c);
    ResetSeatBoothMap(c);
    return sp;
}

// The amplifier plays the teacher and the speaker as the options ask.
void markSpeakingOnAmplifier(Console &c, const SwitchEntry &sp, int t)
{
    // Marks only: the caller packs the bitmap and sends it with amplifierFrame.
    if (c.options.OptTrSpeaker)
        mark(c, t);
    if (c.options.OptTalkSpeaker)
        mark(c, sp.Code);
}

void amplifierFrame(Console &c)
{
    // The frame is sent only when the speaker option is on and a channel is set (-1 means none).
    // It carries whatever bitmap was packed last, because sendHeader does not clear the buffer.
    if (c.options.OptSpeaker && c.options.OptSpeakerChannel != -1)
        sendHeader(c, 'S', 0, c.options.OptSpeakerChannel);
}

// Frames go out in this order: the floor frame "F" with the teacher (and the speaker when monitor
// out is on), the booths rerouted, the teacher seat with teacher and speaker, the speaker's own
// seat with both, then the amplifier.
void ApplyTranSysSpeaking(Console &c, BoxModel m)
{
    const BoxTraits tr = boxTraits(c, m);
    const auto sp = openFloorRouting(c);
    const int t = teacherChannel(c);
    clearMarks(c);
    mark(c, t);
    if (monitorOutOn(c) && sp)
        mark(c, sp->Code);
    pack(c);
    sendHeader(c, 'F', 0, 0);
    RouteTranSysBooths(c);
    // Read once, after the booths are routed, and used at whichever of the two recorder-mode
    // points the traits choose.
    const bool teacherOff = !teacherSourceOn(c);
    clearMarks(c);
    mark(c, t);
    if (sp)
        mark(c, sp->Code);
    pack(c);
    sendHeader(c, 'S', TeacherSeat, t);
    // speakingModeEarly puts the recorder's idle mode before the speaker's own frame; the check
    // after that frame covers the other case, so at most one of the two is sent.
    if (tr.speakingModeEarly && teacherOff)
        SetTranSysRecorderMode(c, 0);
    if (sp) {
        clearMarks(c);
        mark(c, sp->Code);
        mark(c, t);
        pack(c);
        sendHeader(c, 'S', sp->Seat, sp->Code);
    }
    if (!tr.speakingModeEarly && teacherOff)
        SetTranSysRecorderMode(c, 0);
    // Cleared even when the speaker button is off, so in that case the amplifier frame carries an
    // empty bitmap.
    clearMarks(c);
    if (speakerButtonOn(c) && sp)
        markSpeakingOnAmplifier(c, *sp, t);
    pack(c);
    amplifierFrame(c);
    ConnectSub::SetBoxBusy(c, false);
    ConnectSub::EndRouteBatch(c);
    setReady(c);
}

} // namespace

// Sends a cleared "t" frame for the teacher seat, then P0?00. The third byte is 'N' when teacherOn
// is nonzero, else the KC traits' idle mode character.
void SetTranSysRecorderMode(Console &c, int teacherOn)
{
    const char idle = boxTraits(c, BoxModel::KC).teacherIdleMode;
    sendCleared(c, 't', TeacherSeat, 0);
    sendBytes(c, 'P', '0', teacherOn != 0 ? 'N' : idle, 0, true);
    EndLogLine(c);
}

// The recorder is set to idle both before and after the setup frames (booth count, P0J00, P0E00,
// floor for the teacher only). The started and accept-replies flags are set only after the batch
// has ended.
void StartTranSysMode(Console &c, BoxModel)
{
    setBusy(c);
    ConnectSub::BeginRouteBatch(c);
    ConnectSub::StartAnswerCollect(c);
    SetTranSysRecorderMode(c, 0);
    sendBoothCount(c);
    sendBytes(c, 'P', '0', 'J', 0, true);
    sendBytes(c, 'P', '0', 'E', 0, true);
    TeacherOnlyFloor(c, false);
    SetTranSysRecorderMode(c, 0);
    ConnectSub::EndRouteBatch(c);
    setReady(c);
    c.boxcmd.TranSysStarted = true;
    c.hostlink.AcceptBoxReplies = true;
}

void StopTranSysMode(Console &c, bool force)
{
    // A stop with force set goes out even when no start was recorded.
    if (!force && !c.boxcmd.TranSysStarted)
        return;
    // The recorder goes to mode 1 ('N'), then a cleared "h" header is sent with reply mode 0,
    // answer collection stops and the routing goes idle.
    SetTranSysRecorderMode(c, 1);
    SetCommandHeader(c, QStringLiteral("h"), 0, 0, true);
    SendBoxCommand(c, 0);
    ConnectSub::StopAnswerCollect(c);
    ConnectSub::SendRouteIdle(c);
    c.boxcmd.TranSysStarted = false;
    c.hostlink.AcceptBoxReplies = false;
}

// Each seat up to SeatCount with a booth number of 1 or more and its own channel gets an "S"
// frame. Example: seat 5 on channel 5, teacher channel 73, monitor out off: bitmap {5, 73}, frame
// S 5 5.
void RouteTranSysBooths(Console &c)
{
    const auto sp = speaker(c);
    // With no speaker, sc is 0, and the sc > 0 check below keeps it out of the bitmap.
    const int sc = sp ? sp->Code : 0;
    ClearCommandBuffer(c);
    const int t = teacherChannel(c);
    for (int i = 1; i <= c.core.SeatCount && i <= MaxSeats; ++i) {
        if (c.settings.SeatBoothTable[i] < 1)
            continue;
        const auto own = seatChannel(c, i);
        if (!own)
            continue;
        clearMarks(c);
        mark(c, *own);
        if (monitorOutOn(c)) {
            markOpt(c, floorSourceChannel(c));
            // The speaker joins a booth's bitmap only in item 2 (speaking), and only while monitor
            // out is on.
            if (currentItem(c) == 2 && sc > 0)
                mark(c, sc);
        }
        mark(c, t);
        pack(c);
        sendHeader(c, 'S', i, *own);
    }
}

// Only the count frame, in its own batch, without the busy pointer or the box busy flag.
void SendTranSysBoothCount(Console &c)
{
    ConnectSub::BeginRouteBatch(c);
    sendBoothCount(c);
    ConnectSub::EndRouteBatch(c);
}

void ApplyTranSysSeats(Console &c, BoxModel m)
{
    // Item 1 goes to the tuition routing, 2 to speaking, 7 to the teacher's routing; every other
    // item sends nothing.
    switch (currentItem(c)) {
    case 1: ConnectSub::ApplyZylTuition(c); break;
    case 2: ApplyTranSysSpeaking(c, m); break;
    case 7: RouteTranSysTeacher(c, false); break;
    default: break;
    }
}

// With noMonitor set, the monitored lookup and its early return are skipped. Otherwise, when both
// monitoring lists come back empty, no frame is sent. The teacher seat's bitmap is the monitored
// seat, the floor source and the teacher.
void RouteTranSysTeacher(Console &c, bool noMonitor)
{
    std::optional<int> m;
    if (!noMonitor) {
        m = monitored(c);
        if (c.hostlink.SwitchOnList.empty() && c.hostlink.SwitchOffList.empty())
            return;
    }
    const int t = teacherChannel(c);
    clearMarks(c);
    markOpt(c, m);
    markOpt(c, floorSourceChannel(c));
    mark(c, t);
    pack(c);
    sendHeader(c, 'S', TeacherSeat, t);
}

void EndTranSysSpeaking(Console &c)
{
    // Only the first active seat with a new PendingFlag10 entry is handled on each call: its entry
    // is cleared, listen-in goes off and the teacher is rerouted without the monitor lookup. The
    // seat map is redrawn either way.
    for (int s = 1; s <= MaxSeats; ++s) {
        if (c.seats.SeatInfo[s].Active && c.seats.PendingFlag10[s].New) {
            c.seats.PendingFlag10[s] = {};
            c.seats.SeatInfo[s].ListenIn = false;
            RouteTranSysTeacher(c, true);
            break;
        }
    }
    c.boxcmd.followUps.drawSeatsTranSys(c, 0, false);
}

void RouteTranSysSource(Console &c, BoxModel, int button)
{
    // Looked up before any button changes, and in both branches, although only the second uses it.
    const auto m = monitored(c);
    // Button 1 is the teacher source: it toggles, and the recorder mode follows (1 when now on).
    // No routing frames are sent in this branch.
    if (button == 1) {
        ConnectSub::SetBoxBusy(c, true);
        ConnectSub::BeginRouteBatch(c);
        const bool nowOn = !teacherSourceOn(c);
        markSourceButton(c, 1, nowOn);
        SetTranSysRecorderMode(c, nowOn ? 1 : 0);
    } else {
        const int active = activeSourceButton(c);
        // When the pressed button is already on, the button recorded as active is marked off and
        // no button stays active. Otherwise the previous active button is switched off first, so
        // at most one floor source is on.
        if (sourceOn(c, button)) {
            markSourceButton(c, active, false);
            setActiveSourceButton(c, 0);
        } else {
            if (active != 0 && active != button)
                markSourceButton(c, active, false);
            setActiveSourceButton(c, button);
            markSourceButton(c, button, true);
        }
        ConnectSub::SetBoxBusy(c, true);
        ConnectSub::BeginRouteBatch(c);
        ClearCommandBuffer(c);
        const int t = teacherChannel(c);
        // Read after the button change, so the bitmaps carry the newly chosen source, or none.
        const auto src = floorSourceChannel(c);
        // Each use starts from cleared marks holding the teacher and the floor source; the teacher
        // seat's frame then adds the monitored seat.
        const auto floorMarks = [&] {
            clearMarks(c);
            mark(c, t);
            markOpt(c, src);
        };
        // With monitor out on, the floor is reset and sent again, and every booth is rerouted to
        // the new source.
        if (monitorOutOn(c)) {
            ConnectSub::SendRouteIdle(c);
            ResetSeatBoothMap(c);
            floorMarks();
            pack(c);
            sendHeader(c, 'F', 0, 0);
            RouteTranSysBooths(c);
        }
        if (speakerButtonOn(c)) {
            floorMarks();
            pack(c);
            amplifierFrame(c);
        }
        floorMarks();
        markOpt(c, m);
        pack(c);
        sendHeader(c, 'S', TeacherSeat, t);
        // Checked after the change: the recorder goes idle when the teacher source is off.
        if (!teacherSourceOn(c))
            SetTranSysRecorderMode(c, 0);
    }
    ConnectSub::EndRouteBatch(c);
    ConnectSub::SetBoxBusy(c, false);
}

// Unlike speaker(), every talking seat is marked, not only the first. With the speaker button off,
// the bitmap stays empty, but amplifierFrame still sends it when the speaker option is set.
void RouteTranSysSpeaker(Console &c)
{
    ConnectSub::SetBoxBusy(c, true);
    ConnectSub::BeginRouteBatch(c);
    BuildSourceSwitchLists(c);
    ClearCommandBuffer(c);
    clearMarks(c);
    if (speakerButtonOn(c)) {
        if (c.options.OptTrSpeaker)
            mark(c, teacherChannel(c));
        if (c.options.OptTalkSpeaker)
            for (const SwitchEntry &e : c.hostlink.SwitchOnList)
                mark(c, e.Code);
        markOpt(c, floorSourceChannel(c));
    }
    pack(c);
    amplifierFrame(c);
    ConnectSub::EndRouteBatch(c);
    ConnectSub::SetBoxBusy(c, false);
}

void RouteTranSysMonitorOut(Console &c, BoxModel)
{
    // Read before openFloorRouting, because its speaker() lookup rebuilds the shared SwitchOnList.
    const auto m = monitored(c);
    const auto sp = openFloorRouting(c);
    const int t = teacherChannel(c);
    const auto src = floorSourceChannel(c);
    const bool mout = monitorOutOn(c);
    clearMarks(c);
    mark(c, t);
    // The floor carries the speaker and the source only while monitor out is on; the teacher is
    // always on it.
    if (mout) {
        if (sp)
            mark(c, sp->Code);
        markOpt(c, src);
    }
    pack(c);
    sendHeader(c, 'F', 0, 0);
    RouteTranSysBooths(c);
    // With a speaker, the teacher seat hears the speaker, the teacher and the monitored seat.
    // Without one, it hears the teacher, the floor source and the monitored seat.
    if (sp) {
        clearMarks(c);
        mark(c, sp->Code);
        mark(c, t);
        pack(c);
        sendHeader(c, 'S', sp->Seat, sp->Code);
        clearMarks(c);
        mark(c, sp->Code);
        mark(c, t);
        markOpt(c, m);
        pack(c);
        sendHeader(c, 'S', TeacherSeat, t);
    } else {
        clearMarks(c);
        mark(c, t);
        markOpt(c, src);
        markOpt(c, m);
        pack(c);
        sendHeader(c, 'S', TeacherSeat, t);
    }
    if (!teacherSourceOn(c))
        SetTranSysRecorderMode(c, 0);
    clearMarks(c);
    if (speakerButtonOn(c)) {
        // Outside item 2 the amplifier plays the floor source and, by option, the teacher. In item
        // 2 it plays the speaker and teacher as the options ask.
        if (currentItem(c) != 2) {
            markOpt(c, src);
            if (c.options.OptTrSpeaker)
                mark(c, t);
        } else if (sp) {
            markSpeakingOnAmplifier(c, *sp, t);
        }
    }
    pack(c);
    amplifierFrame(c);
    ConnectSub::EndRouteBatch(c);
    ConnectSub::SetBoxBusy(c, false);
    setReady(c);
}

void HandleRecorderReply(Console &c, int seat, int key)
{
    // Keys 0 to 9 pick booths 1 to 10. Replies from the teacher seat, from numbers that are not
    // seats, and with keys outside 0 to 9 are ignored.
    if (seat == TeacherSeat || !isSeatNumber(seat) || key < 0 || key > 9)
        return;
    const auto own = seatChannel(c, seat);
    const int booth = key + 1;
    std::optional<int> boothChannel;
    // The booth's channel is that of the first seat up to SeatCount holding that booth number.
    for (int s = 1; s <= c.core.SeatCount && s <= MaxSeats; ++s)
        if (c.settings.SeatBoothTable[s] == booth) {
            boothChannel = seatChannel(c, s);
            break;
        }
    // A booth seat's own key presses are ignored unless the multi-meeting option is on.
    if (!c.options.OptMultiMeet && c.settings.SeatBoothTable[seat] > 0)
        return;
    const bool otherBooth = boothChannel && boothChannel != own;
    if (otherBooth)
        sendCleared(c, 'Y', seat, 0);
    ConnectSub::SetBoxBusy(c, true);
    clearMarks(c);
    mark(c, teacherChannel(c));
    qint16 &listensTo = c.boothMap.SeatBoothMap[static_cast<std::size_t>(seat)];
    // A second press of the same booth toggles back to the floor. Example: key 2 selects booth 3,
    // held by seat 12 on channel 12; seat 30's first press sets listensTo to 12 and marks 12. The
    // next press finds 12 already set, so listensTo becomes -1 and the floor source is marked when
    // monitor out is on. The "Y" frame above is sent on both presses.
    if (otherBooth && listensTo != *boothChannel) {
        listensTo = qint16(*boothChannel);
        mark(c, *boothChannel);
    } else {
        listensTo = -1;
        if (monitorOutOn(c))
            markOpt(c, floorSourceChannel(c));
    }
    // In item 2, a listener on the floor (-1) also hears every talking seat.
    if (currentItem(c) == 2) {
        BuildSourceSwitchLists(c);
        if (listensTo == -1)
            for (const SwitchEntry &e : c.hostlink.SwitchOnList)
                mark(c, e.Code);
    }
    pack(c);
    // The booth map is updated even for a seat without its own channel; only the frame is skipped.
    if (own)
        sendHeader(c, 'S', seat, *own);
    ConnectSub::SetBoxBusy(c, false);
}

void StartSeatTranslate(Console &c, int seat)
{
    // A seat without a channel is logged and left before the busy flag is touched.
    const auto own = seatChannel(c, seat);
    if (!own) {
        logSkip(c, QStringLiteral("interpretation of seat %1").arg(seat));
        return;
    }
    ConnectSub::SetBoxBusy(c, true);
    c.boxcmd.SourceSeat = seat;
    const int t = teacherChannel(c);
    const auto src = floorSourceChannel(c);
    clearMarks(c);
    markOpt(c, src);
    mark(c, t);
    pack(c);
    sendHeader(c, 'S', seat, *own);
    // Added without clearing, so the teacher's frame carries floor source, teacher and the seat's
    // channel. Because sendHeader keeps the packed bitmap, every other active seat below is sent
    // that same bitmap.
    mark(c, *own);
    pack(c);
    sendHeader(c, 'S', TeacherSeat, t);
    const bool progress = !c.options.OptSkipHardware;
    if (progress) {
        openLockedProgress(c, c.core.SeatCount);
    }
    for (int i = 1; i <= c.core.SeatCount && i <= MaxSeats; ++i) {
        // The progress step runs for each seat number up to SeatCount, including skipped seats, so
        // it reaches the maximum set above.
        if (progress)
            StepProgressWindow(c);
        if (i == seat || !c.seats.SeatInfo[i].Active)
            continue;
        if (const auto ch = seatChannel(c, i))
            sendHeader(c, 'S', i, *ch);
    }
    ConnectSub::SetBoxBusy(c, false);
    if (progress) {
        closeLockedProgress(c);
    }
}

void StopSeatTranslate(Console &c)
{
    ConnectSub::ResetAllRouting(c);
    ConnectSub::SetBoxBusy(c, true);
    c.boxcmd.SourceSeat = -1;
    const int t = teacherChannel(c);
    // All routing is reset first. The teacher seat then gets the teacher alone.
    clearMarks(c);
    mark(c, t);
    pack(c);
    sendHeader(c, 'S', TeacherSeat, t);
    // Added on top of the teacher's mark without clearing, so the floor frame carries the teacher
    // and the floor source.
    markOpt(c, floorSourceChannel(c));
    pack(c);
    sendHeader(c, 'F', 0, 0);
    SendSpeakerRoute(c);
    ConnectSub::RouteActiveSources(c, 0, false);
    ConnectSub::SetBoxBusy(c, false);
}

} // namespace boxcmd
