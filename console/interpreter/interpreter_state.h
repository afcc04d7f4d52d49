#pragma once

#include "seatmap/seat_tables.h"

#include <array>

// The interpreter system's seat tables: each seat's interpreting booth
// number (0 none), and per seat (1 to 80, entry 81) the booth channel it
// listens to, -1 the floor.
struct InterpreterState {
    InterpreterState() { SeatBoothMap.fill(-1); }

    PerSeat<quint8> SeatBoothTable{};
    std::array<qint16, 82> SeatBoothMap{};
};
