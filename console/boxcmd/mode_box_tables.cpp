/*
 * Answers the in-class phone's call-group questions from ModeBoxTables and the seats' SeatInfo
 * rows: the group size limit, the first free group, a group's members and partner, and a seat's
 * call size. Every seat loop runs 1 to the clamped seat count.
 */
#include "boxcmd/mode_box_tables.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"

#include <algorithm>

namespace {

// SeatCount above MaxSeats is cut to MaxSeats, and a negative one gives 0, so the loops run over
// no seats.
int seatCount(const Console &c)
{
    return std::clamp(c.core.SeatCount, 0, MaxSeats);
}

} // namespace

int CallGroupLimit(const Console &console)
{
    // Two seats per group with the call-centre option, four otherwise.
    return console.options.OptCallCenter ? 2 : 4;
}

int FindFreeCallGroup(const Console &console)
{
    // Scans 1 to 40 in order, so the lowest free group wins.
    for (int group = 1; group <= CallGroupCount; ++group) {
        if (!console.modeBoxTables.CallGroupTable[size_t(group)].Busy)
            return group;
    }
    return 0;
}

int CountCallGroupMembers(const Console &console, int group)
{
    int members = 0;
    for (int seat = 1; seat <= seatCount(console); ++seat) {
        const SeatInfoRow &row = console.seats.SeatInfo[size_t(seat)];
        if (row.Active && row.GroupNo == group)
            ++members;
    }
    return members;
}

int FindCallGroupPartner(const Console &console, int seat)
{
    if (!isSeatNumber(seat))
        return 0;
    // Uses the seat's group number whether or not the seat itself is active; only the partner has
    // to be active.
    const int group = console.seats.SeatInfo[size_t(seat)].GroupNo;
    for (int other = 1; other <= seatCount(console); ++other) {
        const SeatInfoRow &row = console.seats.SeatInfo[size_t(other)];
        if (other != seat && row.Active && row.GroupNo == group)
            return other;
    }
    return 0;
}

int CountCallPartners(const Console &console, int seat)
{
    if (!isSeatNumber(seat))
        return 0;
    const PhoneSeatRow &row = console.modeBoxTables.PhoneSeatTable[size_t(seat)];
    int n = 0;
    // Slots are read from 1 and stop at the first 0 or after four. Example: Members {0, 7, 9, 0,
    // 0} gives 2.
    while (n < 4 && row.Members[size_t(n + 1)] != 0)
        ++n;
    return n;
}
