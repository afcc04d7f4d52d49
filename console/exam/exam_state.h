#pragma once

#include <QtGlobal>

// The exam settings and run counters the box commands read.
struct ExamState {
    quint8 ExamType = 1; // 1 single choice, 2 multiple choice
    int ExamCollectMinutes = 0;
    int ExamCollectSeconds = 0;
    // Ticks of the forced-collection timer since the question went out.
    int ForceGetTicks = 0;
};
