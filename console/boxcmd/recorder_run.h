#pragma once

#include <QtGlobal>

// What the box command set and the console's recorder windows read of the
// recorders' run: the teacher-box recorder window is open, the teacher
// box's recorder state, and the seat whose box recorder or cassette the
// teacher operates. Part of the recorders' state (RecordersState).
struct RecorderRun {
    // The teacher-box recorder window.
    bool RecorderWindowOpen = false;
    quint8 TeacherRecState = 3; // 3 stop, 4 play, 5 record, 6 pause, 7/8 paused from record/play

    // The seat whose box recorder or cassette the teacher operates (0 or
    // less none).
    int OperSeat = 0;
};
