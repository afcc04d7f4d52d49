#pragma once

#include "exam/poll_round_time.h"

#include <QString>

class Console;

// The exam engine as the rest of the console calls it. The answer alphabet
// and the poll time are built; the operations below "Not built yet" record
// their call in the placeholder log and do nothing.

// The exam's answer character for the first character of a key ("1".."5"
// and "A".."E", to "9" and "I" with the nine-answer option), in the exam's
// one alphabet, which the first answer fixes; empty when it is no answer.
QString NormalizeAnswerKey(Console &console, const QString &key);

// Not built yet.
void ResetExamSettings(Console &console);
void ShowExamCountdown(Console &console, int mode);
void ClearStudentAnswers(Console &console);
