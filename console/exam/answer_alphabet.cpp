/*
 * Turns a typed answer key into one character of the paper's answer alphabet, fixing that alphabet
 * from the first valid key when none is set yet.
 */
#include "exam/exam_engine.h"
#include "exam/exam_results.h"

#include "core/console.h"

namespace {

// Digits and letters of the same rank lie this far apart ("1" and "A").
constexpr char16_t RankDistance = u'A' - u'1';

} // namespace

QString NormalizeAnswerKey(Console &console, const QString &key)
{
    if (key.isEmpty())
        return QString();
    const char16_t c = key.at(0).toUpper().unicode();
    const bool nine = console.options.OptMaxAnswer;
    // With OptMaxAnswer set, 1-9 and A-I are accepted; otherwise only 1-5 and A-E. Any other key
    // gives an empty string.
    const bool digit = c >= u'1' && c <= (nine ? u'9' : u'5');
    const bool letter = c >= u'A' && c <= (nine ? u'I' : u'E');
    if (!digit && !letter)
        return QString();
    int &alphabet = console.exam.ExamAnswerAlphabet;
    // Zero means no alphabet yet, so this key decides. The choice is written into the console's
    // shared exam state and holds for later keys.
    if (alphabet == 0)
        alphabet = digit ? AnswerAlphabetDigits : AnswerAlphabetLetters;
    char16_t answer = c;
    // For example, with digits chosen and "c" typed: "C" (67) minus 16 gives "3" (51).
    if (alphabet == AnswerAlphabetDigits && letter)
        answer = char16_t(c - RankDistance);
    else if (alphabet == AnswerAlphabetLetters && digit)
        answer = char16_t(c + RankDistance);
    return QString(QChar(answer));
}

void EmptyExamHook(Console &) {}
