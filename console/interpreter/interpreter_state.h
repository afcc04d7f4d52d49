#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The booth each listener hears: per seat (1 to 80, entry 81) the booth
// channel it listens to, -1 the floor. The booths themselves are the
// settings table SeatBoothTable.
struct InterpreterState {
    InterpreterState() { SeatBoothMap.fill(-1); }

    std::array<qint16, 82> SeatBoothMap{};

    // The segment chosen in the examinee list window (its list index, 0 to
    // 19); readers of the examinee list take segment ExamineeSegment + 1.
    qint16 ExamineeSegment = 0;

    // The five texts the audio-list window keeps between its openings
    // (entries 1 to 5).
    std::array<QString, 6> MusicMapTexts{};
};
