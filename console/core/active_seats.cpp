/*
 * Scans seat rows 1 to MaxSeats for active seats, either to select them all or to find the first
 * one whose flag is set in a given pending column. The three finders differ only in the column
 * they pass to the shared scan.
 */
#include "core/active_seats.h"

#include "core/console.h"
#include "core/seat_tables_state.h"

namespace {

int firstSeatWithFlag(const Console &console, const PendingColumn<bool> &column, int previous)
{
    // Rows beyond SeatCount are scanned too, since only Active decides. Because seat numbers start
    // at 1, the return value 0 can mean that no seat was found.
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const PendingValue<bool> &flag = column[seat];
        if (console.seats.SeatInfo[seat].Active && (previous == -1 ? flag.Committed : flag.New))
            return seat;
    }
    return 0;
}

} // namespace

void SelectAllActiveSeats(Console &console)
{
    SeatTablesState &s = console.seats;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        if (!s.SeatInfo[seat].Active)
            continue;
        s.PendingSelect[seat].New = true;
        s.PendingSelect[seat].Committed = true;
        s.SeatInfo[seat].Selected = true;
    }
}

int FindSeatByFlag7(const Console &console, int previous)
{
    return firstSeatWithFlag(console, console.seats.PendingFlag8, previous);
}

int FindSeatByFlag24(const Console &console, int previous)
{
    return firstSeatWithFlag(console, console.seats.PendingFlag25, previous);
}

int FindSeatByTalkFlag(const Console &console, int previous)
{
    return firstSeatWithFlag(console, console.seats.PendingTalk, previous);
}
