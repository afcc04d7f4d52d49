// Box recorders and tapes: starting and stopping a seat's recorder, routing
// the seat whose recorder plays, rating listening, and the intercom's talk
// group.
#include "boxcmd/box_traits.h"
#include "boxcmd/connect_sub.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/neighbours.h"
#include "boxcmd/service_commands.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/command_frame.h"

#include <vector>

namespace boxcmd {

namespace {

// The seats a recorder command addresses: the one given, or with -1 every
// active seat whose recorder state changed.
std::vector<int> recorderSeats(const Console &c, int seat)
{
    if (seat != -1)
        return {seat};
    std::vector<int> seats;
    for (int s = 1; s <= c.core.SeatCount && s <= MaxSeats; ++s) {
        const auto &state = c.seats.SeatRecState[s];
        // Seats past SeatCount or MaxSeats are never taken, and a seat whose New and Committed
        // states match is left out.
        if (c.seats.SeatInfo[s].Active && state.New != state.Committed)
            seats.push_back(s);
    }
    return seats;
}

} // namespace

// Any state other than 3 counts as playing. Two bitmaps go out. The 'F' frame for the amplifier
// carries the seat's own channel only while monitor-out is on and the tape plays. The 'S' frame to
// the teacher's box carries it whenever the tape plays.
void RouteTapeSeats(Console &c, int seat, int state)
{
    // All boxes (seat 0) have no channel of their own to route.
    const auto own = seatChannel(c, seat);
    if (!own) {
        logSkip(c, QStringLiteral("tape route of seat %1").arg(seat));
        return;
    }
    const int t = teacherChannel(c);
    const bool teacher = teacherSourceOn(c);
    const bool playing = state != 3;
    ConnectSub::BeginRouteBatch(c);
    ConnectSub::SetBoxBusy(c, true);
    SetCommandHeader(c, QStringLiteral("F"), 0, 0, true);
    clearMarks(c);
    if (teacher)
        mark(c, t);
    if (monitorOutOn(c) && playing)
        mark(c, *own);
    pack(c);
    SendBoxCommand(c, 0);
    SendSpeakerRoute(c);
    ClearCommandBuffer(c);
    clearMarks(c);
    if (teacher)
        mark(c, t);
    if (playing)
        mark(c, *own);
    pack(c);
    sendHeader(c, 'S', TeacherSeat, t);
    // The mark copy is cleared before RouteActiveSources rebuilds the amplifier route from the
    // current buttons.
    ClearChannelMarkCopy(c);
    ConnectSub::RouteActiveSources(c, speakerButtonOn(c) ? 1 : 0, true);
    ConnectSub::EndRouteBatch(c);
}

void SendSeatRecordCommand(Console &c, BoxModel m, int seat)
{
    const bool modes = boxTraits(c, m).recorderBoxModeFrames;
    // On models that need the mode frames, P0J and P0E go before each seat's 's' frame.
    for (int s : recorderSeats(c, seat)) {
        if (modes) {
            sendBytes(c, 'P', '0', 'J', 0, true);
            sendBytes(c, 'P', '0', 'E', 0, true);
        }
        sendCleared(c, 's', s, 0);
    }
}

void SendSeatTapeCommand(Console &c, BoxModel m, int segment, int seat)
{
    const bool modes = boxTraits(c, m).recorderBoxModeFrames;
    // For each seat the sequence is: address it with 't', and on mode models send P0G and address
    // it again. Then the segment goes out in a 'Q' frame, and after 5 ms a 't' frame for seat 0
    // follows.
    for (int s : recorderSeats(c, seat)) {
        sendCleared(c, 't', s, 0);
        if (modes) {
            sendBytes(c, 'P', '0', 'G', 0, true);
            sendCleared(c, 't', s, 0);
        }
        sendCleared(c, 'Q', segment, 0);
        c.WaitMs(5);
        sendCleared(c, 't', 0, 0);
    }
}

// Sends an 'F' frame with the PC source and, if asked, the teacher, then the amplifier route. Box
// busy is set for the duration.
void StartRatingListen(Console &c, bool withTeacher)
{
    ConnectSub::SetBoxBusy(c, true);
    SetCommandHeader(c, QStringLiteral("F"), 0, 0, true);
    clearMarks(c);
    // Without a control-PC source there is no PC channel to hear.
    if (const int button = findSourceButtonByType(c, 2); button != 0)
        mark(c, sourceChannel(c, button));
    if (withTeacher)
        mark(c, teacherChannel(c));
    pack(c);
    SendBoxCommand(c, 0);
    SendSpeakerRoute(c);
    ConnectSub::SetBoxBusy(c, false);
}

// Sends an empty 'F' bitmap, then the amplifier route. Box busy is not touched.
void StopRatingListen(Console &c)
{
    SetCommandHeader(c, QStringLiteral("F"), 0, 0, true);
    clearMarks(c);
    pack(c);
    SendBoxCommand(c, 0);
    SendSpeakerRoute(c);
}

void RouteRecorderSeats(Console &c)
{
    std::vector<int> group;
    // The group is the active seats whose PendingFlag10 is committed and that have a channel. That
    // filter is what lets the later dereference of seatChannel go unchecked.
    for (int s = 1; s <= MaxSeats; ++s)
        if (c.seats.SeatInfo[s].Active && c.seats.PendingFlag10[s].Committed && seatChannel(c, s))
            group.push_back(s);
    const int t = teacherChannel(c);
    ClearCommandBuffer(c);
    clearMarks(c);
    for (int s : group)
        markOpt(c, seatChannel(c, s));
    mark(c, t);
    pack(c);
    // Switch marks are set on for the teacher and the group before the 'S' frames, and set off
    // after them. Every frame carries one bitmap holding all group channels plus the teacher's.
    SendSwitchMark(c, TeacherSeat, true);
    for (int s : group)
        SendSwitchMark(c, s, true);
    for (int s : group)
        sendHeader(c, 'S', s, *seatChannel(c, s));
    sendHeader(c, 'S', TeacherSeat, t);
    SendSwitchMark(c, TeacherSeat, false);
    for (int s : group)
        SendSwitchMark(c, s, false);
}

} // namespace boxcmd
