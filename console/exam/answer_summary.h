#pragma once

#include <QString>

#include <array>

class Console;

// The exam's lines of the status bar: the hint of panel 1 by exam type and
// run state, the question count (panel 2), the question to issue next
// (panel 3) and the standard answers from that question on (panel 4); for
// a multiple-choice paper also the keys of the question to issue.

// What the summary reads of the exam settings and options.
struct AnswerSummaryInput {
    int ExamType = 1;          // 1 single choice, else multiple choice
    bool QuestionOut = false;  // a question is out (run state other than 2)
    int QuestionCount = 1;
    int IssueQuestion = 1;
    bool NineChoices = false;  // answers A to I and 1 to 9 (else A to E, 1 to 5)
    bool ListeningExam = false;
    // Standard answers by slot (single choice: slot q; multiple choice:
    // slots (q - 1) * 5 + 1 to + 5); missing slots count as empty.
    const QString *StdAnswers = nullptr;
    int StdAnswerSlots = 0;
};

struct AnswerSummary {
    int Hint = 18;         // 18 to 21
    QString QuestionCount; // panel 2
    // Panels 3 and 4; a listening exam leaves them (and the keys) alone.
    bool AnswersShown = false;
    QString IssueQuestion;
    QString Answers;
    // The keys of the question to issue (multiple choice only), rows 1 to
    // 5, empty behind the last.
    bool KeysLoaded = false;
    std::array<QString, 6> Keys;
};

AnswerSummary ComputeAnswerSummary(const AnswerSummaryInput &input);

// The summary of the console's exam, shown in the status bar; the keys go
// into AnswerGroups with every match flag cleared.
void ShowAnswerSummary(Console &console);
