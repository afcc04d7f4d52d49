#pragma once

#include "boxcmd/answer_collection.h"
#include "core/seat_tables.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

inline constexpr int MaxExamQuestions = 100;
// Five answer slots per question (multiple choice keeps its choices apart).
inline constexpr int MaxAnswerSlots = 5 * MaxExamQuestions;
inline constexpr int OptionsPerQuestion = 5;
inline constexpr int ScoreRangeRows = 10;

// Values of ExamAnswerAlphabet: not fixed yet, digits, letters (the codes
// of "1" and "A").
inline constexpr int AlphabetOpen = 0;
inline constexpr int AlphabetDigits = 49;
inline constexpr int AlphabetLetters = 65;

// The slot of an answer: single choice keeps question q in slot q, multiple
// choice keeps option k (1 to 5) of question q in slot (q - 1) * 5 + k.
// Every reader and writer of the answer tables goes through these.
constexpr int MultiAnswerSlot(int question, int option)
{
    return (question - 1) * OptionsPerQuestion + option;
}
constexpr int AnswerSlot(int examType, int question, int option = 1)
{
    return examType == MultipleChoice ? MultiAnswerSlot(question, option) : question;
}
constexpr bool isAnswerSlot(int slot) { return slot >= 1 && slot <= MaxAnswerSlots; }
constexpr bool isExamQuestion(int question) { return question >= 1 && question <= MaxExamQuestions; }

// Standard answers and working copies, slots 1 to MaxAnswerSlots (0 unused).
using AnswerSlots = std::array<QString, MaxAnswerSlots + 1>;

// The students' answers, by student number (1 to MaxSeats) and answer
// slot. A student's row is made when it is first asked for; a row never
// made, or dropped, reads as all empty. A console that runs no exam holds
// none of them (a full table is about a megabyte).
class StudentAnswerTable {
public:
    AnswerSlots &operator[](std::size_t student)
    {
        std::unique_ptr<AnswerSlots> &row = rows_[student];
        if (!row)
            row = std::make_unique<AnswerSlots>();
        return *row;
    }
    const AnswerSlots &operator[](std::size_t student) const
    {
        static const AnswerSlots empty;
        const std::unique_ptr<AnswerSlots> &row = rows_[student];
        return row ? *row : empty;
    }
    // Empties the student's answers.
    void drop(std::size_t student) { rows_[student].reset(); }

private:
    std::array<std::unique_ptr<AnswerSlots>, MaxSeats + 1> rows_;
};

// One standard answer choice of the current question: its character and
// whether the student's answer matched it.
struct AnswerGroupRow {
    QString Answer;
    bool Matched = false;
};

// The choices of the statistics chart window that a reset puts back.
struct GraphChoices {
    int GraphLastTab = 0;
    int GraphOnePicture = 1;
    int GraphOneYUnit = 1;
    int GraphOneQuestion = 1;
    int GraphAllPicture = 1;
    int GraphAllYUnit = 1;
    int GraphScoreRate = 0;
};

// The exam settings and answer tables: what the exam engine writes and the
// exam results, the reply interpreter, the seat map and the seat faces read.
// Nothing of it is saved; a reset puts the defaults back. What the box
// command set reads of the run is its part AnswerCollection.
struct ExamState : AnswerCollection {
    // Settings of the paper and of the run.
    int ExamQuestionCount = 1;
    int ExamIssueQuestion = 1;      // the question out, or the next to issue
    int ExamQuestionsCollected = 0; // the last question whose answers were stored
    bool ExamStdAnswerConfirm = true;
    bool ExamCollectTip = true;
    bool ExamAutoNext = false;
    qint16 ExamFullScore = 100;
    qint16 ExamScoringMode = 1; // 1 equal, 2 points per range, 3 percent per range
    int ExamAnswerAlphabet = AlphabetOpen;

    // The standard answers in use, the setup dialog's working copy of a
    // multiple-choice paper, and the current multiple-choice question.
    AnswerSlots StdAnswers;
    AnswerSlots StdAnswerDraft;
    std::array<AnswerGroupRow, OptionsPerQuestion + 1> AnswerGroups; // rows 1 to 5

    // Listening papers A and B: committed and the dialog's working copies.
    AnswerSlots ListenActiveA;
    AnswerSlots ListenActiveB;
    AnswerSlots ListenStdAnswersA;
    AnswerSlots ListenStdAnswersB;

    // By student number (1 to 80) and answer slot (1 to MaxAnswerSlots).
    StudentAnswerTable StudentAnswers;

    // Ranges 1 to 10 of columns 1 first question, 2 last question, 3 points
    // or percent, as typed.
    std::array<std::array<QString, 4>, ScoreRangeRows + 1> ScoreRanges;

    GraphChoices graph;

    // The seat the unified fetch asks (0 none) and the answer bytes of that
    // seat so far, counted by the reply interpreter: a late reply of the
    // seat asked before is stored but does not count for this one.
    int AnswerSeatAsked = 0;
    int AnswerBytesReceived = 0;
};
