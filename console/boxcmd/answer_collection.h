#pragma once

#include <QtGlobal>

class Console;

// Answer types of ExamType.
inline constexpr int SingleChoice = 1;
inline constexpr int MultipleChoice = 2;

// What the box command set, the host link's answer readers and the seat
// map read of an exam's answer collection: the paper's answer type, the run
// (a question out or idle), the collection time and the ticks of the forced
// collection. Part of the exam's state (ExamState).
struct AnswerCollection {
    // While true the exam faces draw the answer boxes empty; the exam seat
    // view clears it after each redraw.
    bool ClearExamAnswerFlag = false;
    quint8 ExamType = SingleChoice;
    quint8 ExamRunState = 2; // 1 a question (or a unified collection) is out, 2 idle
    int ExamCollectMinutes = 0;
    int ExamCollectSeconds = 0;
    // The ticks of the forced-collection timer since the question went out.
    int ForceGetTicks = 0;
};

// Boxes with a display collect the whole paper at once (box type 4 or up,
// the display module, one-by-one collection not forced).
bool UsesUnifiedCollection(const Console &console);
// The boxes collect a paper's answers in one go (the model with the
// display module), whether or not the exam forces collection by question.
bool BoxesCollectUnified(const Console &console);
