#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Console;

// The seats' exam answer boxes on the main window and what the exam engine
// does with them: a key shows at once in the seat's box, a collect copies
// the boxes into StudentAnswers, and the status bar counts a timed
// collection down.

inline const QColor RightAnswerColor(192, 255, 192); // also the current box
inline const QColor WrongAnswerColor(255, 128, 128); // wrong, missing or "?"
inline const QColor EmptyAnswerColor(Qt::white);

// A seat whose answers count: after a roll call only the present and late
// ones (any seat before).
bool AnswersAfterRollCall(const Console &console, int seat);
// An active seat that takes part in answers and scores: after a roll call
// only the present and late ones.
bool SeatTakesPart(const Console &console, int seat);

// A single-choice key shown in the seat's answer box, green when it is the
// standard answer of the question out, else red.
void ShowSeatAnswerKey(Console &console, int seat, const QString &answer);
// The options a seat gave for a multiple-choice question shown in its
// answer box: their count, their list as its tooltip, green when they are
// the standard options of the question (each standard option matched
// once), red otherwise, white when none was given.
void ShowSeatMultipleAnswer(Console &console, int seat, QStringList options);

// The answer box of a seat: its text, back colour and tooltip.
void SetExamAnswerBox(Console &console, int seat, const QString &text, const QColor &color, const QString &tooltip);
// The back colour of one seat's answer box, or of seats 1 to SeatCount for 0.
void ColourSeatAnswerBoxes(Console &console, const QColor &color, int seat);

// Copies the answers shown at the seats into StudentAnswers for question
// ExamQuestionsCollected: active seats with a student, after a roll call
// only the present and late ones.
void StoreSeatAnswers(Console &console);

// The countdown text of status-bar panel 1: mode 1 "00 : 00", mode 2 the
// whole collection time, mode 3 the time left of `limit` ticks of 100 ms
// after `ticks`.
QString ExamCountdownText(const Console &console, int mode, qint64 limit, qint64 ticks);
// Writes it into panel 1 while a timed question is out in the exam function.
void ShowExamCountdown(Console &console, int mode, qint64 limit = 0, qint64 ticks = 0);
