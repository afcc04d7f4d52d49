// Small resets that the function switch shares with the items of other
// functions.
#include "modes/function_modes.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "recorders/recorders_state.h"

#include <algorithm>

namespace {

// The two member pointers name the pending column and the matching row flag. Each seat up to the
// clamped count gets both cleared, the pending value reset to its default.
void clearColumn(Console &console, PendingColumn<bool> SeatTablesState::*copy, bool SeatInfoRow::*cell)
{
    SeatTablesState &seats = console.seats;
    // The clamp makes a negative SeatCount run no seats.
    for (int seat = 1; seat <= std::clamp(console.core.SeatCount, 0, MaxSeats); ++seat) {
        seats.SeatInfo[size_t(seat)].*cell = false;
        (seats.*copy)[size_t(seat)] = {};
    }
}

} // namespace

// Listen-in: PendingFlag10 with the ListenIn row flag.
void ClearSeatFlagSetA(Console &console)
{
    clearColumn(console, &SeatTablesState::PendingFlag10, &SeatInfoRow::ListenIn);
}

// Join: PendingFlag11 with the Joined row flag.
void ClearSeatFlagSetB(Console &console)
{
    clearColumn(console, &SeatTablesState::PendingFlag11, &SeatInfoRow::Joined);
}

void ResetTeacherDigRec(Console &console)
{
    console.recorders.TeacherRecSegment = 1;
    console.recorders.TeacherRecState = 3;
}
