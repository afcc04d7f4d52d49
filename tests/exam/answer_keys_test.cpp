// One alphabet for every answer of an exam: keys and standard answers are
// translated to it, the standard answers fix it, and the options of a
// multiple-choice question are sorted into place.
#include "exam_fixture.h"

#include "core/advance_options.h"
#include "exam/answer_keys.h"
#include "exam/exam_state.h"

TEST_F(ExamTest, KeysAreTranslatedIntoTheExamsAlphabet)
{
    struct Case {
        int alphabet;
        bool nine;
        const char *key;
        const char *answer;
        int alphabetAfter;
    };
    // A digits alphabet turns letters into their position and drops F unless nine options are
    // allowed; a letters alphabet does the reverse. An open alphabet is fixed by "C" or "4", while
    // "7", "0", "J", "?", a space and an empty key give "" and leave it open.
    const Case cases[] = {
        {AlphabetDigits, false, "b", "2", AlphabetDigits},
        {AlphabetDigits, false, "2", "2", AlphabetDigits},
        {AlphabetDigits, false, "F", "", AlphabetDigits},
        {AlphabetDigits, true, "F", "6", AlphabetDigits},
        {AlphabetLetters, false, "3", "C", AlphabetLetters},
        {AlphabetLetters, true, "9", "I", AlphabetLetters},
        {AlphabetOpen, false, "C", "C", AlphabetLetters},
        {AlphabetOpen, false, "4", "4", AlphabetDigits},
        {AlphabetOpen, false, "0", "", AlphabetOpen},
        {AlphabetOpen, false, "J", "", AlphabetOpen},
        {AlphabetOpen, false, "?", "", AlphabetOpen},
        {AlphabetOpen, false, " ", "", AlphabetOpen},
        {AlphabetOpen, false, "", "", AlphabetOpen},
        {AlphabetOpen, false, "7", "", AlphabetOpen},
    };
    // Each case sets the alphabet and the nine-option flag first, so an alphabet fixed by one case
    // does not carry into the next.
    for (const Case &k : cases) {
        c().exam.ExamAnswerAlphabet = k.alphabet;
        c().options.OptMaxAnswer = k.nine;
        EXPECT_EQ(NormalizeAnswerKey(c(), QString::fromLatin1(k.key)), QString::fromLatin1(k.answer)) << k.key;
        EXPECT_EQ(c().exam.ExamAnswerAlphabet, k.alphabetAfter) << k.key;
    }
}

TEST_F(ExamTest, TheFirstKeyFixesAnOpenAlphabetForTheWholeClass)
{
    c().exam.ExamAnswerAlphabet = AlphabetOpen;
    // "C" fixes letters, so the later "3" comes back as "C".
    EXPECT_EQ(NormalizeAnswerKey(c(), QStringLiteral("C")), QStringLiteral("C"));
    EXPECT_EQ(NormalizeAnswerKey(c(), QStringLiteral("3")), QStringLiteral("C"));
}

TEST_F(ExamTest, TheStandardAnswersFixTheAlphabetWithOneToFiveOrAToE)
{
    ExamState &e = c().exam;
    // Nine options are allowed, yet "7" and "F" still don't fix the alphabet in the steps below.
    c().options.OptMaxAnswer = true;
    e.StdAnswers[2] = QStringLiteral("?");
    e.StdAnswers[3] = QStringLiteral("7");
    e.StdAnswers[4] = QStringLiteral("B");
    e.StdAnswers[5] = QStringLiteral("1");
    DetectAnswerAlphabet(c());
    // B and 1 present together give letters.
    EXPECT_EQ(e.ExamAnswerAlphabet, AlphabetLetters);
    e.StdAnswers[4].clear();
    DetectAnswerAlphabet(c());
    // Without the B, the 1 gives digits; the "?" and the "7" don't count.
    EXPECT_EQ(e.ExamAnswerAlphabet, AlphabetDigits);
    e.StdAnswers[5] = QStringLiteral("F");
    DetectAnswerAlphabet(c());
    // With F in place of the 1, nothing left fixes the alphabet, so it stays open.
    EXPECT_EQ(e.ExamAnswerAlphabet, AlphabetOpen);
    // The last slot counts too.
    e.StdAnswers[500] = QStringLiteral("E");
    // Slot 500 is scanned: its "E" alone turns the alphabet back to letters.
    DetectAnswerAlphabet(c());
    EXPECT_EQ(e.ExamAnswerAlphabet, AlphabetLetters);
}

TEST_F(ExamTest, MultipleChoiceOptionsAreSortedIntoTheQuestionsSlots)
{
    ExamState &e = c().exam;
    // Question 3's options come from the five answer groups: a C, a blank, an A, another C and a
    // B, all marked matched.
    e.ExamIssueQuestion = 3;
    const char *rows[] = {"C", "", "A", "C", "B"};
    for (int k = 1; k <= 5; ++k)
        e.AnswerGroups[size_t(k)] = {QString::fromLatin1(rows[k - 1]), true};
    SortMultiStdAnswer(c());
    // Sorted, with the repeated C kept once and the blanks moved to the end. Each group is
    // rewritten the same way and its Matched flag cleared.
    const QStringList expected{"A", "B", "C", "", ""};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(e.StdAnswers[size_t(MultiAnswerSlot(3, k))], expected.at(k - 1)) << k;
        EXPECT_EQ(e.AnswerGroups[size_t(k)].Answer, expected.at(k - 1)) << k;
        EXPECT_FALSE(e.AnswerGroups[size_t(k)].Matched);
    }
}

TEST(AnswerOptions, SortPutsTheQueryBeforeDigitsBeforeLetters)
{
    QStringList options{"B", "3", "?", "A", "1"};
    SortAnswerOptions(options);
    // The query comes first, then digits, then letters, each in ascending order.
    EXPECT_EQ(options, (QStringList{"?", "1", "3", "A", "B"}));
}

TEST(AnswerOptions, LettersAToIBecomeDigits)
{
    EXPECT_EQ(LetterToDigitCode('A'), '1');
    EXPECT_EQ(LetterToDigitCode('I'), '9');
    EXPECT_EQ(LetterToDigitCode('J'), 'J');
    EXPECT_EQ(LetterToDigitCode('5'), '5');
    EXPECT_EQ(LetterToDigitCode('?'), '?');
}
