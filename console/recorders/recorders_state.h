#pragma once

#include <QtGlobal>

// The box recorder state the rest of the console reads: the teacher box
// recorder (3 stopped, 4 playing, 5 recording, 7 and 8 paused) and the seat
// whose recorder or cassette the teacher operates (0 or less none).
struct RecordersState {
    quint8 TeacherRecState = 3;
    int OperSeat = 0;
};
