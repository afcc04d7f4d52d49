#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class Console;

// Keeps every answer of one exam in one alphabet (digits or letters) and
// one form.

// The highest digit and letter of an answer: "5" and "E", or "9" and "I"
// with nine choices.
QChar MaxAnswerDigit(bool nineChoices);
QChar MaxAnswerLetter(bool nineChoices);
// A character (already in capitals) that names an answer option.
bool IsAnswerChar(QChar ch, bool nineChoices);

// The answer character for the first character of text in the exam's
// alphabet, or empty text when it is none. Fixes the alphabet when it is
// still open.
QString NormalizeAnswerKey(Console &console, const QString &text);
// Fixes the alphabet from the first standard answer in 1-5 or A-E, or opens
// it when there is none.
void DetectAnswerAlphabet(Console &console);
// The distinct options of AnswerGroups, sorted, back into AnswerGroups and
// into the slots of question ExamIssueQuestion.
void SortMultiStdAnswer(Console &console);

// "A" to "I" become "1" to "9"; every other code stays.
int LetterToDigitCode(int code);
// The same rank in the other alphabet: "B" and "2" for digits, "2" and "B"
// for letters.
QChar ToAlphabet(QChar ch, bool digits);

// Ascending in the order "?" < digits < letters.
void SortAnswerOptions(QStringList &options);
