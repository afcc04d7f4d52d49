#pragma once

#include <QtGlobal>

#include <array>

class Console;

// The booth each listener hears: per seat (1 to 80, entry 81) the booth
// channel it listens to, -1 the floor; and the segment of the examinee
// list chosen. The booths themselves are the settings table
// SeatBoothTable. Part of the interpreter system's state
// (InterpreterState).
struct BoothMap {
    BoothMap() { SeatBoothMap.fill(-1); }

    std::array<qint16, 82> SeatBoothMap{};

    // The segment chosen in the examinee list window (its list index, 0 to
    // 19); readers of the examinee list take segment ExamineeSegment + 1.
    qint16 ExamineeSegment = 0;
};

// Every listener (seats 1 to 80, entry 81) back to the floor: -1.
void ResetSeatBoothMap(Console &console);
