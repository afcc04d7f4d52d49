#pragma once

#include "seatmap/seat_tables.h"

// The interpreter system's seat table: each seat's interpreting booth
// number, 0 none.
struct InterpreterState {
    PerSeat<quint8> SeatBoothTable{};
};
