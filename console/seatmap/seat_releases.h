#pragma once

#include "core/seat_tables_state.h"

class Console;

// Every active seat whose committed flag of a pending column is set lets
// go: both copies and its cell in the seat table cleared, redrawn from the
// table in the function's view.
void ReleaseCommittedSeats(Console &console, PendingColumn<bool> SeatTablesState::*column, bool SeatInfoRow::*cell,
                           void (*drawSeat)(Console &, int, bool));
