/*
 * Checks all MaxSeats seats, not only SeatCount ones. The column and the table cell come in as
 * member pointers, so one loop serves any pending bool column and its cell.
 */
#include "seatmap/seat_releases.h"

#include "core/console.h"

void ReleaseCommittedSeats(Console &console, PendingColumn<bool> SeatTablesState::*column, bool SeatInfoRow::*cell,
                           void (*drawSeat)(Console &, int, bool))
{
    SeatTablesState &seats = console.seats;
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        SeatInfoRow &row = seats.SeatInfo[size_t(seat)];
        if (!row.Active || !(seats.*column)[size_t(seat)].Committed)
            continue;
        (seats.*column)[size_t(seat)] = {};
        row.*cell = false;
        drawSeat(console, seat, false);
    }
}
