#pragma once

#include <QString>
#include <QtGlobal>

class Console;

// The exam settings and answer tables: their resets and the scoring rules
// that the results apply per student.

// Every setting back to its default (the answer alphabet and the letter
// mode excepted), the chart choices too, no student answers, no standard
// answers, no committed listening papers, no score ranges; the alphabet is
// then detected again (and so opens). The setup dialog's working copies
// stay.
void ResetExamSettings(Console &console);
// No question collected and every answer of students 1 to SeatCount2 empty.
void ClearStudentAnswers(Console &console);

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
qint64 RoundHalfEven(double value);

// True when the student has a non-blank answer in a slot of questions 1 to
// `questions` (by ExamType).
bool HasStudentAnswered(const Console &console, int student, int questions);
// The order-free comparison of a multiple-choice answer with the standard.
// answered: the caller already knows the student answered the question.
bool IsMultiAnswerRight(const Console &console, int student, int question, bool answered);
// Points of one question under the range rules (0 with equal scoring).
int GetQuestionPoints(const Console &console, int question);
// Equal scoring: the full score shared by the collected questions.
int EqualScore(const Console &console, int rightAnswers);

// The exam is idle when no question is out and the run stands at question 1.
bool ExamIsIdle(const Console &console);
// Exam button 3's tooltip on both consoles: the text of `key`.
void SetIssueButtonTip(Console &console, const char *key);
// The message about open standard answers of one kind: a paper mark
// ("(A)  " or none), the first text, the count, the second text.
QString OpenAnswersMessage(const Console &console, const QString &mark, const char *first, int n, const char *second);
