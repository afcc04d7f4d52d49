// The in-class phone: dials, rings, answers and hang-ups from the boxes, and
// the ring time-out. Members of a call hear each other's channels.
#include "boxcmd/box_traits.h"
#include "boxcmd/boxcmd_state.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "boxcmd/mode_box_tables.h"
#include "boxcmd/phone_calls.h"
#include "core/console.h"
#include "core/seat_tables.h"
#include "hostlink/command_frame.h"

#include <vector>

namespace boxcmd {

namespace {

// PhoneSeatRow keeps two of these values. State is the current one. Before is the state a seat had
// when a dial began, so ending or timing out the dial can put it back. For example, an InCall seat
// that is rung into a further call returns to InCall.
enum PhoneState { Idle = 0, Calling = 1, Ringing = 2, InCall = 3 };

// Gives null for any number isSeatNumber rejects, so every caller checks the pointer before it
// touches PhoneSeatTable.
PhoneSeatRow *phoneRow(Console &c, int seat)
{
    return isSeatNumber(seat) ? &c.modeBoxTables.PhoneSeatTable[seat] : nullptr;
}

// Only slots 1 to 4 of Members are written. Members past the fourth are dropped and empty slots
// get 0, so {3, 7} becomes 3, 7, 0, 0, and an empty list clears the row.
void setMembers(PhoneSeatRow &row, const std::vector<int> &members)
{
    for (std::size_t k = 1; k <= 4; ++k)
        row.Members[k] = k <= members.size() ? members[k - 1] : 0;
}

// One bitmap holds every member's channel and is packed once. Each member with a channel then gets
// an 'S' frame carrying that bitmap, so the whole group hears each other. Members without a
// channel are skipped both when marking and when sending.
void sendToMembers(Console &c, const std::vector<int> &members)
{
    clearMarks(c);
    for (int m : members)
        markOpt(c, seatChannel(c, m));
    pack(c);
    for (int m : members)
        if (const auto ch = seatChannel(c, m))
            sendHeader(c, 'S', m, *ch);
}

// Stops the ring or dial at the other seat: "K" while that seat was in a
// call before the dial (it stays in it), else "j".
void endPendingAt(Console &c, int seat)
{
    const PhoneSeatRow *row = phoneRow(c, seat);
    if (!row)
        return;
    if (row->Before == InCall)
        sendUnmarked(c, 'K', seat, 0);
    else
        sendUnmarked(c, 'j', seat, seat);
}

} // namespace

// The KB model opens with a cleared 'P' frame numbered 1, and other models send the bytes P0A.
// NetPhoneStarted lets a later unforced StopNetPhoneMode know there is something to stop.
void StartNetPhoneMode(Console &c, BoxModel m)
{
    clearMarks(c);
    sendBytes(c, 'K', '0', 'A', 0, true);
    if (m == BoxModel::KB)
        sendCleared(c, 'P', 1, 0);
    else
        sendBytes(c, 'P', '0', 'A', 0, true);
    c.modeBoxTables.NetPhoneStarted = true;
}

void StopNetPhoneMode(Console &c, bool force)
{
    // An unforced stop does nothing unless the mode was started. A forced stop sends K0B whatever
    // the flag says.
    if (!force && !c.modeBoxTables.NetPhoneStarted)
        return;
    sendBytes(c, 'K', '0', 'B', 0, true);
    c.modeBoxTables.NetPhoneStarted = false;
}

void HandlePhoneDial(Console &c, BoxModel, int a, int b)
{
    // A dial to the caller's own seat, or with either seat outside the table, is dropped without
    // any frame.
    if (!phoneRow(c, a) || !phoneRow(c, b) || a == b)
        return;
    // A refused dial answers only the caller, with 'j' addressed to its own seat. The called seat
    // is not touched.
    if (!PhoneCalls::BeginDial(c, a, b)) {
        sendUnmarked(c, 'j', a, a);
        return;
    }
    ClearCommandBuffer(c);
    sendHeader(c, 'J', b, b);
}

void HandlePhoneAnswer(Console &c, int a)
{
    PhoneSeatRow *ra = phoneRow(c, a);
    // Only a seat in the Ringing state can answer. The caller is the Calling seat whose Other
    // points at this seat.
    if (!ra || ra->State != Ringing)
        return;
    const int caller = PhoneCalls::FindCaller(c, a);
    if (caller == 0)
        return;
    // The answer either pairs caller and seat, or adds the caller to the seat's existing call.
    // ConnectMembers then routes the group and marks every member InCall.
    PhoneCalls::ConnectMembers(c, PhoneCalls::AnsweredCallMembers(c, caller, a));
    c.boxcmd.followUps.joinCallGroup(c, caller, a);
}

void HandlePhoneHangUp(Console &c, BoxModel m, int a)
{
    PhoneSeatRow *ra = phoneRow(c, a);
    // EndDial goes first. A hang-up while Calling or Ringing only cancels the dial and returns.
    // Past this point only an InCall seat is released.
    if (!ra || PhoneCalls::EndDial(c, a) || ra->State != InCall)
        return;
    const bool address = boxTraits(c, m).phoneAddressReleased;
    // When the partner count is 2, the seats in slots 1 and 2 are released together. Otherwise
    // only this seat leaves and the rest are routed to each other.
    if (CountCallPartners(c, a) == 2)
        PhoneCalls::ReleasePair(c, ra->Members[1], ra->Members[2], address);
    else
        PhoneCalls::ReleaseMember(c, a, PhoneCalls::OtherMembers(c, a), address);
    c.boxcmd.followUps.leaveCallGroup(c, a);
}

void ResetPhoneSeat(Console &c, int seat)
{
    PhoneSeatRow *row = phoneRow(c, seat);
    if (!row)
        return;
    sendUnmarked(c, 'j', seat, seat);
    row->State = Idle;
    setMembers(*row, {});
}

void CheckPhoneRinging(Console &c, int a)
{
    PhoneSeatRow *ra = phoneRow(c, a);
    if (!ra)
        return;
    ResetPhoneSeat(c, a);
    // ResetPhoneSeat does not clear Other, so the other party can still be read after this seat is
    // reset.
    const int b = ra->Other;
    PhoneSeatRow *rb = phoneRow(c, b);
    if (!rb)
        return;
    clearMarks(c);
    pack(c);
    endPendingAt(c, b);
    // The other party returns to its state from before the dial. DialTick -1 and Other 0 leave no
    // pending dial on its row.
    rb->State = rb->Before;
    rb->DialTick = -1;
    rb->Other = 0;
}

} // namespace boxcmd

namespace PhoneCalls {

using namespace boxcmd;

bool BeginDial(Console &c, int caller, int called)
{
    PhoneSeatRow *ra = phoneRow(c, caller);
    PhoneSeatRow *rb = phoneRow(c, called);
    if (!ra || !rb)
        return false;
    // A dial is refused when the caller is not Idle, when the called seat already has
    // CallGroupLimit partners or more, or when the called seat is neither Idle nor InCall. So a
    // seat can be rung into a call it is already in.
    const bool refused = ra->State != Idle || CountCallPartners(c, called) >= CallGroupLimit(c)
                         || (rb->State != Idle && rb->State != InCall);
    if (refused)
        return false;
    // Before is saved on both rows so EndDial and CheckPhoneRinging can restore them. The caller's
    // DialTick records when the dial started.
    ra->Before = ra->State;
    ra->State = Calling;
    ra->DialTick = c.clock().tickCount();
    ra->Other = called;
    rb->Before = rb->State;
    rb->State = Ringing;
    rb->Other = caller;
    return true;
}

int FindCaller(const Console &c, int seat)
{
    // Returns the lowest-numbered seat that is calling this seat. It returns 0 when there is none,
    // and HandlePhoneAnswer then ignores the answer.
    for (int n = 1; n <= MaxSeats; ++n)
        if (c.modeBoxTables.PhoneSeatTable[n].State == Calling && c.modeBoxTables.PhoneSeatTable[n].Other == seat)
            return n;
    return 0;
}

std::vector<int> AnsweredCallMembers(const Console &c, int caller, int seat)
{
    // The caller comes first. If the answering seat is already in a call, its stored member list
    // is appended, and that list includes the seat itself because ConnectMembers writes whole
    // groups. The result is capped at 4: caller 5 answering seat 2 in call {2, 8} gives {5, 2, 8}.
    // With no partners the result is {caller, seat}.
    std::vector<int> members{caller};
    const int partners = CountCallPartners(c, seat);
    if (partners > 0) {
        for (int k = 1; k <= partners && members.size() < 4; ++k)
            members.push_back(c.modeBoxTables.PhoneSeatTable[seat].Members[static_cast<std::size_t>(k)]);
    } else {
        members.push_back(seat);
    }
    return members;
}

// Indexes PhoneSeatTable directly, so every member must be a valid seat number. Each row gets the
// full list, including itself.
void ConnectMembers(Console &c, const std::vector<int> &members)
{
    clearMarks(c);
    for (int m : members)
        markOpt(c, seatChannel(c, m));
    pack(c);
    for (int m : members) {
        PhoneSeatRow &row = c.modeBoxTables.PhoneSeatTable[m];
        row.State = InCall;
        setMembers(row, members);
        if (const auto ch = seatChannel(c, m))
            sendHeader(c, 'S', m, *ch);
    }
}

bool EndDial(Console &c, int seat)
{
    PhoneSeatRow *ra = phoneRow(c, seat);
    // Returns false for a seat with no pending dial, so HandlePhoneHangUp goes on to the in-call
    // release.
    if (!ra || (ra->State != Calling && ra->State != Ringing))
        return false;
    const int h = ra->Other;
    clearMarks(c);
    pack(c);
    endPendingAt(c, h);
    // Both sides go back to their Before state.
    ra->State = ra->Before;
    if (PhoneSeatRow *rh = phoneRow(c, h))
        rh->State = rh->Before;
    return true;
}

std::vector<int> OtherMembers(const Console &c, int seat)
{
    std::vector<int> others;
    if (!isSeatNumber(seat))
        return others;
    // Empty slots and the seat's own entry are skipped, leaving only its partners.
    for (std::size_t k = 1; k <= 4; ++k) {
        const int member = c.modeBoxTables.PhoneSeatTable[seat].Members[k];
        if (member != 0 && member != seat)
            others.push_back(member);
    }
    return others;
}

namespace {
// Seats without a channel get no 'R' frame.
void release(Console &c, int seat)
{
    if (const auto ch = seatChannel(c, seat))
        sendHeader(c, 'R', seat, *ch);
}
} // namespace

void ReleasePair(Console &c, int first, int second, bool addressRelease)
{
    // The bitmap is packed empty, so the release frames carry no channels.
    clearMarks(c);
    pack(c);
    release(c, first);
    release(c, second);
    if (addressRelease) {
        sendHeader(c, 't', first, 0);
        sendHeader(c, 't', second, 0);
        sendBytes(c, 'P', '0', 'B', 0, false);
    }
    // If either seat is still ringing, the seat in its Other field is reset before both rows go
    // idle.
    for (int seat : {first, second}) {
        PhoneSeatRow *row = phoneRow(c, seat);
        if (row && row->State == Ringing)
            ResetPhoneSeat(c, row->Other);
    }
    for (int seat : {first, second})
        if (PhoneSeatRow *row = phoneRow(c, seat)) {
            row->State = Idle;
            setMembers(*row, {});
        }
}

void ReleaseMember(Console &c, int seat, const std::vector<int> &others, bool addressRelease)
{
    PhoneSeatRow *row = phoneRow(c, seat);
    if (!row)
        return;
    clearMarks(c);
    pack(c);
    release(c, seat);
    if (addressRelease) {
        sendHeader(c, 't', seat, 0);
        sendBytes(c, 'P', '0', 'B', 0, false);
    }
    // The leaving seat is cleared. The rest are routed to hear only each other and their rows are
    // rewritten, so call {2, 5, 8} with 5 leaving gives 2 and 8 the list {2, 8}.
    row->State = Idle;
    setMembers(*row, {});
    sendToMembers(c, others);
    for (int other : others)
        if (PhoneSeatRow *otherRow = phoneRow(c, other))
            setMembers(*otherRow, others);
}

} // namespace PhoneCalls
