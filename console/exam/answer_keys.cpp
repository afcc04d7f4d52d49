/*
 * Rules for answer characters. They cover which digits and letters are valid for five or nine
 * choices and how the two alphabets convert into each other. They also fix a paper's alphabet,
 * either from a typed key or from the stored standard answers, and sort a multiple-choice
 * question's options. NormalizeAnswerKey and DetectAnswerAlphabet both read and overwrite
 * console.exam.ExamAnswerAlphabet.
 */
#include "exam/answer_keys.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "exam/exam_state.h"

#include <algorithm>

namespace {

// The gap between "A" and "1".
constexpr int AlphabetDistance = 'A' - '1';

bool isDigitAnswer(QChar ch, bool nineChoices) { return ch >= u'1' && ch <= MaxAnswerDigit(nineChoices); }
bool isLetterAnswer(QChar ch, bool nineChoices) { return ch >= u'A' && ch <= MaxAnswerLetter(nineChoices); }

int optionOrder(const QString &option)
{
    const QChar ch = option.isEmpty() ? QChar() : option.at(0);
    if (ch == u'?')
        return 0;
    if (ch >= u'0' && ch <= u'9')
        return 1;
    if (ch.isLetter())
        return 2;
    // Blanks and any other character rank -1, ahead of "?" (0), digits (1) and letters (2).
    return -1; // blanks sort first, as in the list control

}

} // namespace

// Five choices allow 1-5 and A-E; nine allow 1-9 and A-I.
QChar MaxAnswerDigit(bool nineChoices) { return nineChoices ? u'9' : u'5'; }
QChar MaxAnswerLetter(bool nineChoices) { return nineChoices ? u'I' : u'E'; }

bool IsAnswerChar(QChar ch, bool nineChoices)
{
    return isDigitAnswer(ch, nineChoices) || isLetterAnswer(ch, nineChoices);
}

QChar ToAlphabet(QChar ch, bool digits)
{
    // Converts only A-I and 1-9; anything else passes unchanged. For example, "C" to digits gives
    // "3", and "4" to letters gives "D".
    if (digits && ch >= u'A' && ch <= u'I')
        return QChar(ch.unicode() - AlphabetDistance);
    if (!digits && ch >= u'1' && ch <= u'9')
        return QChar(ch.unicode() + AlphabetDistance);
    return ch;
}

QString NormalizeAnswerKey(Console &console, const QString &text)
{
    if (text.isEmpty())
        return QString();
    const QChar ch = text.at(0).toUpper();
    const bool nine = console.options.OptMaxAnswer;
    if (!IsAnswerChar(ch, nine))
        return QString();
    int &alphabet = console.exam.ExamAnswerAlphabet;
    // Once the alphabet is fixed, keys from the other alphabet are converted. For example, after
    // "2" fixes digits, "b" becomes "2".
    if (alphabet == AlphabetOpen)
        alphabet = isDigitAnswer(ch, nine) ? AlphabetDigits : AlphabetLetters;
    return QString(ToAlphabet(ch, alphabet == AlphabetDigits));
}

void DetectAnswerAlphabet(Console &console)
{
    ExamState &exam = console.exam;
    for (int slot = 1; slot <= MaxAnswerSlots; ++slot) {
        const QString &answer = exam.StdAnswers[size_t(slot)];
        if (answer.isEmpty() || answer == u'?')
            continue;
        // Only 1-5 and A-E decide, whatever the number of choices.
        const QChar ch = answer.at(0);
        if (ch >= u'1' && ch <= u'5') {
            exam.ExamAnswerAlphabet = AlphabetDigits;
            return;
        }
        if (ch >= u'A' && ch <= u'E') {
            exam.ExamAnswerAlphabet = AlphabetLetters;
            return;
        }
    }
    // With no deciding answer, the alphabet stays open, so the next typed key decides it.
    exam.ExamAnswerAlphabet = AlphabetOpen;
}

void SortAnswerOptions(QStringList &options)
{
    std::stable_sort(options.begin(), options.end(), [](const QString &a, const QString &b) {
        const int oa = optionOrder(a);
        const int ob = optionOrder(b);
        // Equal ranks fall back to plain string order.
        return oa != ob ? oa < ob : a < b;
    });
}

void SortMultiStdAnswer(Console &console)
{
    ExamState &exam = console.exam;
    QString distinct;
    for (int row = 1; row <= OptionsPerQuestion; ++row) {
        const QString option = exam.AnswerGroups[size_t(row)].Answer;
        // The first row is taken even when blank, because distinct is still empty. Later rows go
        // in only when non-blank and not already present. For example, rows C, "", A, C, B give
        // "CAB".
        if (distinct.isEmpty() || (!option.trimmed().isEmpty() && !distinct.contains(option)))
            distinct += option;
    }
    QStringList options;
    // Splits by character, so each option becomes one character. "CAB" sorts to A, B, C.
    for (const QChar ch : distinct)
        options.append(QString(ch));
    SortAnswerOptions(options);
    for (int row = 1; row <= OptionsPerQuestion; ++row) {
        // Rows beyond the distinct options become empty, and every row's flag is reset to false.
        exam.AnswerGroups[size_t(row)] = {row <= options.size() ? options.at(row - 1) : QString(), false};
    }
    const int question = exam.ExamIssueQuestion;
    // The sorted options are written into the standard answers only when ExamIssueQuestion is a
    // valid question.
    if (!isExamQuestion(question))
        return;
    for (int k = 1; k <= OptionsPerQuestion; ++k)
        exam.StdAnswers[size_t(MultiAnswerSlot(question, k))] = exam.AnswerGroups[size_t(k)].Answer;
}

int LetterToDigitCode(int code)
{
    // A-I map to 1-9 and other codes pass through. For example, "E" (69) gives "5" (53).
    return (code >= 'A' && code <= 'I') ? code - AlphabetDistance : code;
}
