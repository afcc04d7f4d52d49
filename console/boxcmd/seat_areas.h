#pragma once

#include "core/seat_tables.h"

#include <QString>

// The stage areas as the box commands route them: each seat's area index
// (-1 none) and label, whose number is the area's audio channel
// (PlayArea.Par). A part of the seat map's state (SeatMapState), which
// loads, edits and draws them (console.seatAreas).
struct SeatAreas {
    PerSeat<qint16> SeatAreaTable{};
    PerSeat<QString> SeatAreaLabel;
};
