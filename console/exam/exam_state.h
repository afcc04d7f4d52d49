#pragma once

#include "seatmap/seat_tables.h"

#include <QString>

#include <array>
#include <vector>

inline constexpr int MaxExamQuestions = 100;
// Five answer slots per question (multiple choice keeps its choices apart).
inline constexpr int MaxAnswerSlots = 5 * MaxExamQuestions;
// The exam's answer alphabet: not fixed yet, digits or letters (the codes
// of "1" and "A").
inline constexpr int AnswerAlphabetDigits = 49;
inline constexpr int AnswerAlphabetLetters = 65;

// One standard answer choice of the current question: its character and
// whether the student's answer matched it.
struct AnswerGroupRow {
    QString Answer;
    bool Matched = false;
};

// Exam run state that the reply interpreter, the seat map and the seat
// faces read and fill.
struct ExamState {
    ExamState() : StudentAnswers(MaxSeats + 1, std::vector<QString>(MaxAnswerSlots + 1)) {}

    // While true the exam faces draw the answer boxes empty; the exam seat
    // view clears it after each redraw.
    bool ClearExamAnswerFlag = false;

    quint8 ExamType = 1;     // 1 single, 2 multiple choice
    int ExamAnswerAlphabet = 0; // 0 not fixed, AnswerAlphabetDigits or AnswerAlphabetLetters
    quint8 ExamRunState = 0; // 1 while a question is out
    int ExamIssueQuestion = 1;
    int ExamQuestionsCollected = 0;
    int AnswerBytesReceived = 0;
    std::array<QString, MaxExamQuestions + 1> StdAnswers; // by question, 1-based
    // By student number (1 to 80) and answer slot (1 to MaxAnswerSlots).
    std::vector<std::vector<QString>> StudentAnswers;
    std::array<AnswerGroupRow, 6> AnswerGroups; // choices 1 to 5

    // Timed collection: minutes and seconds, and the ticks of the
    // forced-collection timer since the question went out.
    int ExamCollectMinutes = 0;
    int ExamCollectSeconds = 0;
    int ForceGetTicks = 0;
};
