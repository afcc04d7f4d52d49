/*
 * Turns each seat with a new listen-in mark into a talking seat and redraws it through the
 * caller's draw function. If any seat changed, it routes the recorder seats once.
 */
#include "modes/intercom.h"

#include "boxcmd/connect_sub.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"

#include <algorithm>

void TurnListeningIntoTalk(Console &console, void (*drawSeat)(Console &, int, bool))
{
    SeatTablesState &seats = console.seats;
    bool changed = false;
    // The seat count is clamped to 0..MaxSeats, so a bad count can't index past the seat tables.
    // Seats run from 1.
    for (int seat = 1; seat <= std::clamp(console.core.SeatCount, 0, MaxSeats); ++seat) {
        if (!seats.PendingFlag10[size_t(seat)].New)
            continue;
        seats.PendingFlag10[size_t(seat)].New = false;
        seats.PendingTalk[size_t(seat)].New = true;
        seats.SeatInfo[size_t(seat)].Talk = true;
        seats.SeatInfo[size_t(seat)].ListenIn = false;
        drawSeat(console, seat, false);
        changed = true;
    }
    // Their committed listen-in marks still name the seats for the routing.
    if (changed)
        ConnectSub_VOQKD::RouteRecorderSeats(console);
}
