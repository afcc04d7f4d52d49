#pragma once

#include "seatmap/seat_tables.h"

#include <QtGlobal>

// Interpreter booths of the seats (TranRoom.Par).
struct InterpreterState {
    // Booth number per seat, 0 (or less) for none.
    PerSeat<qint16> SeatBoothTable{};
    // Colour of the booth seats on the seat map, -1 for none.
    qint32 BoothColor = -1;
};
