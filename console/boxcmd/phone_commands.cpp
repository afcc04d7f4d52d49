// The in-class phone: dials, rings, answers and hang-ups from the boxes, and
// the ring time-out. Members of a call hear each other's channels.
#include "boxcmd/box_traits.h"
#include "boxcmd/engines.h"
#include "boxcmd/frames.h"
#include "core/console.h"
#include "hostlink/command_frame.h"
#include "modes/function_modes.h"
#include "modes/modes_state.h"

#include <vector>

namespace boxcmd {

namespace {

enum PhoneState { Idle = 0, Calling = 1, Ringing = 2, InCall = 3 };

PhoneSeatRow *phoneRow(Console &c, int seat)
{
    return isSeatNumber(seat) ? &c.modes.PhoneSeatTable[seat] : nullptr;
}

void setMembers(PhoneSeatRow &row, const std::vector<int> &members)
{
    for (std::size_t k = 1; k <= 4; ++k)
        row.Members[k] = k <= members.size() ? members[k - 1] : 0;
}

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

void StartNetPhoneMode(Console &c, BoxModel m)
{
    clearMarks(c);
    sendBytes(c, 'K', '0', 'A', 0, true);
    if (m == BoxModel::KB)
        sendCleared(c, 'P', 1, 0);
    else
        sendBytes(c, 'P', '0', 'A', 0, true);
    c.modes.NetPhoneStarted = true;
}

void StopNetPhoneMode(Console &c, bool force)
{
    if (!force && !c.modes.NetPhoneStarted)
        return;
    sendBytes(c, 'K', '0', 'B', 0, true);
    c.modes.NetPhoneStarted = false;
}

void HandlePhoneDial(Console &c, BoxModel, int a, int b)
{
    PhoneSeatRow *ra = phoneRow(c, a);
    PhoneSeatRow *rb = phoneRow(c, b);
    if (!ra || !rb || a == b)
        return;
    const bool refused = ra->State != Idle || CountCallPartners(c, b) >= CallGroupLimit(c)
                         || (rb->State != Idle && rb->State != InCall);
    if (refused) {
        sendUnmarked(c, 'j', a, a);
        return;
    }
    ra->Before = ra->State;
    ra->State = Calling;
    ra->DialTick = c.clock().tickCount();
    ra->Other = b;
    rb->Before = rb->State;
    rb->State = Ringing;
    rb->Other = a;
    ClearCommandBuffer(c);
    sendHeader(c, 'J', b, b);
}

void HandlePhoneAnswer(Console &c, int a)
{
    PhoneSeatRow *ra = phoneRow(c, a);
    if (!ra || ra->State != Ringing)
        return;
    int caller = 0;
    for (int n = 1; n <= MaxSeats && caller == 0; ++n)
        if (c.modes.PhoneSeatTable[n].State == Calling && c.modes.PhoneSeatTable[n].Other == a)
            caller = n;
    if (caller == 0)
        return;
    std::vector<int> members{caller};
    const int partners = CountCallPartners(c, a);
    if (partners > 0) {
        for (int k = 1; k <= partners && members.size() < 4; ++k)
            members.push_back(ra->Members[static_cast<std::size_t>(k)]);
    } else {
        members.push_back(a);
    }
    clearMarks(c);
    for (int m : members)
        markOpt(c, seatChannel(c, m));
    pack(c);
    for (int m : members) {
        PhoneSeatRow &row = c.modes.PhoneSeatTable[m];
        row.State = InCall;
        setMembers(row, members);
        if (const auto ch = seatChannel(c, m))
            sendHeader(c, 'S', m, *ch);
    }
    JoinCallGroup(c, caller, a);
}

void HandlePhoneHangUp(Console &c, BoxModel m, int a)
{
    PhoneSeatRow *ra = phoneRow(c, a);
    if (!ra)
        return;
    const bool address = boxTraits(c, m).phoneAddressReleased;
    const auto release = [&](int seat) {
        if (const auto ch = seatChannel(c, seat))
            sendHeader(c, 'R', seat, *ch);
    };
    if (ra->State == Calling || ra->State == Ringing) {
        const int h = ra->Other;
        clearMarks(c);
        pack(c);
        endPendingAt(c, h);
        ra->State = ra->Before;
        if (PhoneSeatRow *rh = phoneRow(c, h))
            rh->State = rh->Before;
        return;
    }
    if (ra->State != InCall)
        return;
    const int partners = CountCallPartners(c, a);
    if (partners == 2) {
        const int h = ra->Members[1];
        const int l = ra->Members[2];
        clearMarks(c);
        pack(c);
        release(h);
        release(l);
        if (address) {
            sendHeader(c, 't', h, 0);
            sendHeader(c, 't', l, 0);
            sendBytes(c, 'P', '0', 'B', 0, false);
        }
        for (int seat : {h, l}) {
            PhoneSeatRow *row = phoneRow(c, seat);
            if (row && row->State == Ringing)
                ResetPhoneSeat(c, row->Other);
        }
        for (int seat : {h, l})
            if (PhoneSeatRow *row = phoneRow(c, seat)) {
                row->State = Idle;
                setMembers(*row, {});
            }
    } else {
        std::vector<int> others;
        for (std::size_t k = 1; k <= 4; ++k)
            if (ra->Members[k] != 0 && ra->Members[k] != a)
                others.push_back(ra->Members[k]);
        clearMarks(c);
        pack(c);
        release(a);
        if (address) {
            sendHeader(c, 't', a, 0);
            sendBytes(c, 'P', '0', 'B', 0, false);
        }
        ra->State = Idle;
        setMembers(*ra, {});
        sendToMembers(c, others);
        for (int seat : others)
            if (PhoneSeatRow *row = phoneRow(c, seat))
                setMembers(*row, others);
    }
    LeaveCallGroup(c, a);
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
    const int b = ra->Other;
    PhoneSeatRow *rb = phoneRow(c, b);
    if (!rb)
        return;
    clearMarks(c);
    pack(c);
    endPendingAt(c, b);
    rb->State = rb->Before;
    rb->DialTick = -1;
    rb->Other = 0;
}

} // namespace boxcmd
