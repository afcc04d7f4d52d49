// The exam tables' resets and the scoring rules: points of a question under
// the range rules, the order-free multiple-choice comparison, equal scoring.
#include "exam_fixture.h"

#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "exam/exam_settings.h"
#include "exam/exam_state.h"

namespace {

// One score range as the dialog's fields hold it: first question, last question and points, all as
// text.
struct RangeRow {
    const char *first;
    const char *last;
    const char *value;
};

class Scoring : public ExamTest {
protected:
    // Turns self-defined scoring on, sets the mode, and writes the rows from row 1, leaving column
    // 0 of each row empty.
    void ranges(int mode, std::initializer_list<RangeRow> rows)
    {
        c().options.OptSelfDefScore = true;
        c().exam.ExamScoringMode = qint16(mode);
        int r = 1;
        for (const RangeRow &row : rows)
            c().exam.ScoreRanges[size_t(r++)] = {QString(), row.first, row.last, row.value};
    }
    // Puts one character of options into each of the question's five slots and empties the slots
    // past its length.
    void standard(int question, const QString &options)
    {
        for (int k = 1; k <= 5; ++k)
            c().exam.StdAnswers[size_t(MultiAnswerSlot(question, k))] = k <= options.size() ? QString(options.at(k - 1)) : QString();
    }
    // Fills a student's five slots for a question in the same way, one list entry per slot.
    void answer(int student, int question, const QStringList &options)
    {
        for (int k = 1; k <= 5; ++k)
            c().exam.StudentAnswers[size_t(student)][size_t(MultiAnswerSlot(question, k))] =
                k <= options.size() ? options.at(k - 1) : QString();
    }
};

} // namespace

// Reset restores the defaults and empties the standard, listen, student and range tables.
TEST_F(ExamTest, ResetPutsTheDefaultsBackAndKeepsTheWorkingCopies)
{
    ExamState &e = c().exam;
    e.ExamType = 2;
    e.ExamQuestionCount = 30;
    e.ExamIssueQuestion = 4;
    e.ExamQuestionsCollected = 3;
    e.ExamRunState = 1;
    e.ExamStdAnswerConfirm = e.ExamCollectTip = false;
    e.ExamAutoNext = true;
    e.ExamFullScore = 80;
    e.ExamCollectMinutes = 2;
    e.ExamCollectSeconds = 5;
    e.ExamScoringMode = 3;
    e.graph.GraphOneQuestion = 7;
    e.graph.GraphScoreRate = 1;
    e.StdAnswers[12] = QStringLiteral("C");
    e.ListenActiveA[3] = e.ListenActiveB[3] = QStringLiteral("2");
    e.StudentAnswers[5][40] = QStringLiteral("1");
    e.ScoreRanges[10][3] = QStringLiteral("9");
    e.StdAnswerDraft[7] = QStringLiteral("B");
    e.ListenStdAnswersA[7] = QStringLiteral("B");
    c().runtime.ExamLetterMode = true;

    ResetExamSettings(c());

    EXPECT_EQ(e.ExamType, 1);
    EXPECT_EQ(e.ExamQuestionCount, 1);
    EXPECT_EQ(e.ExamIssueQuestion, 1);
    EXPECT_EQ(e.ExamQuestionsCollected, 0);
    EXPECT_EQ(e.ExamRunState, 2);
    EXPECT_TRUE(e.ExamStdAnswerConfirm);
    EXPECT_TRUE(e.ExamCollectTip);
    EXPECT_FALSE(e.ExamAutoNext);
    EXPECT_EQ(e.ExamFullScore, 100);
    EXPECT_EQ(e.ExamCollectMinutes, 0);
    EXPECT_EQ(e.ExamCollectSeconds, 0);
    EXPECT_EQ(e.ExamScoringMode, 1);
    EXPECT_EQ(e.graph.GraphOneQuestion, 1);
    EXPECT_EQ(e.graph.GraphScoreRate, 0);
    EXPECT_EQ(e.ExamAnswerAlphabet, AlphabetOpen);
    EXPECT_EQ(e.StdAnswers[12], QString());
    EXPECT_EQ(e.ListenActiveA[3], QString());
    EXPECT_EQ(e.ListenActiveB[3], QString());
    EXPECT_EQ(e.StudentAnswers[5][40], QString());
    EXPECT_EQ(e.ScoreRanges[10][3], QString());
    // The working copies and the letter mode stay.
    EXPECT_EQ(e.StdAnswerDraft[7], QStringLiteral("B"));
    EXPECT_EQ(e.ListenStdAnswersA[7], QStringLiteral("B"));
    EXPECT_TRUE(c().runtime.ExamLetterMode);
}

// Clearing stops at SeatCount2: seat 64 is cleared down to slot 500, while seat 70 keeps its
// answer.
TEST_F(ExamTest, ClearingStudentAnswersStopsAtTheSeatCount)
{
    c().core.SeatCount2 = 64;
    c().exam.ExamQuestionsCollected = 5;
    c().exam.StudentAnswers[64][500] = QStringLiteral("A");
    c().exam.StudentAnswers[70][1] = QStringLiteral("A");
    ClearStudentAnswers(c());
    EXPECT_EQ(c().exam.ExamQuestionsCollected, 0);
    EXPECT_EQ(c().exam.StudentAnswers[64][500], QString());
    EXPECT_EQ(c().exam.StudentAnswers[70][1], QStringLiteral("A"));
}

// Exact halves go to the even neighbour, including negatives: -2.5 gives -2, while -2.6 gives -3.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(16.67), 17);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(-2.6), -3);
    EXPECT_EQ(RoundHalfEven(0.49), 0);
}

// Mode 2 divides a range's points over its questions, e.g. 10 over 1 to 4 is 2.5, which rounds to
// 2. Mode 3 takes a percentage of the full score first, e.g. 50 % of 100 over 3 questions is
// 16.67, which rounds to 17. The first range that holds the question is used.
TEST_F(Scoring, PointsOfAQuestionUnderTheRangeRules)
{
    struct Case {
        int mode;
        std::vector<RangeRow> rows;
        int question;
        int points;
    };
    const Case cases[] = {
        {2, {{"1", "5", "10"}}, 1, 2},      // 10 over 5
        {2, {{"1", "5", "10"}}, 5, 2},
        {2, {{"1", "5", "10"}}, 6, 0},      // outside every range
        {2, {{"1", "", "10"}}, 1, 10},      // no end: the first question alone
        {2, {{"1", "", "10"}}, 2, 0},
        {2, {{"1", "4", "10"}}, 3, 2},      // 2.5 to the even 2
        {2, {{"1", "3", "10"}}, 2, 3},
        {3, {{"1", "3", "50"}}, 1, 17},     // 50 % of 100 over 3
        {3, {{"1", "4", "10"}}, 4, 2},      // 10 % of 100 over 4 is 2.5 in single precision
        {2, {{"1", "3", "0"}, {"1", "3", "9"}}, 2, 0}, // a zero range stops the search
        {2, {{" ", "3", "7"}, {"2", "4", "9"}}, 3, 3},  // a blank first question: not in use
        {2, {{"x", "", "7"}, {"2", "", "9"}}, 2, 9},    // no number reads as 0
        {1, {{"1", "5", "10"}}, 1, 0},      // equal scoring
    };
    for (const Case &k : cases) {
        ExamState &e = c().exam;
        // Every range row is emptied before each case, so rows from the previous case cannot
        // match.
        for (auto &row : e.ScoreRanges)
            row.fill(QString());
        ranges(k.mode, {});
        int r = 1;
        for (const RangeRow &row : k.rows)
            e.ScoreRanges[size_t(r++)] = {QString(), row.first, row.last, row.value};
        EXPECT_EQ(GetQuestionPoints(c(), k.question), k.points) << k.mode << " q" << k.question << " " << k.rows[0].value;
    }
    // Without self-defined scoring every question gets 0 points.
    c().options.OptSelfDefScore = false;
    EXPECT_EQ(GetQuestionPoints(c(), 1), 0);
}

// The standard for question 1 is A and C. An answer is right when it holds the same options in any
// order; blank or space-only slots are skipped.
TEST_F(Scoring, MultipleChoiceAnswersCompareWithoutOrder)
{
    standard(1, QStringLiteral("AC"));
    struct Case {
        QStringList answer;
        bool answered;
        bool right;
    };
    const Case cases[] = {
        {{"C", "A"}, false, true},
        {{"A", "C", ""}, false, true},
        {{"A", "C", "D"}, false, false},
        {{}, false, false},      // no answer is never right
        {{}, true, true},        // the flag says it was answered: nothing to compare
        {{"A", "A"}, false, false},
        {{" ", "C", "A"}, false, true},
    };
    for (const Case &k : cases) {
        answer(3, 1, k.answer);
        EXPECT_EQ(IsMultiAnswerRight(c(), 3, 1, k.answered), k.right) << k.answer.join(u',').toStdString();
    }
    // A and A match the count of A and B but not the options.
    standard(2, QStringLiteral("AB"));
    answer(3, 2, {"A", "A"});
    EXPECT_FALSE(IsMultiAnswerRight(c(), 3, 2, false));
    // An unset standard answer is never matched.
    answer(3, 3, {"A"});
    EXPECT_FALSE(IsMultiAnswerRight(c(), 3, 3, false));
    EXPECT_FALSE(IsMultiAnswerRight(c(), 3, 101, false));
}

// In type 2 any of the five slots counts as answered, while a slot holding only a space does not.
// In type 1 only the question's own slot is read, and seat 81 is never answered.
TEST_F(Scoring, AnsweredLooksAtEverySlotAndIgnoresBlanks)
{
    c().exam.ExamType = 2;
    answer(4, 2, {"", "", "", "", "B"});
    EXPECT_FALSE(HasStudentAnswered(c(), 4, 1));
    EXPECT_TRUE(HasStudentAnswered(c(), 4, 2));
    answer(4, 2, {" "});
    EXPECT_FALSE(HasStudentAnswered(c(), 4, 2));
    c().exam.ExamType = 1;
    c().exam.StudentAnswers[4][3] = QStringLiteral("2");
    EXPECT_FALSE(HasStudentAnswered(c(), 4, 2));
    EXPECT_TRUE(HasStudentAnswered(c(), 4, 3));
    EXPECT_FALSE(HasStudentAnswered(c(), 81, 3));
}

// The share is the full score over the collected questions, times the second argument: 100 / 8 × 3
// = 37.5, which rounds to 38. With no collected questions the result is 0.
TEST_F(Scoring, EqualScoringSharesTheFullScore)
{
    c().exam.ExamFullScore = 100;
    c().exam.ExamQuestionsCollected = 8;
    EXPECT_EQ(EqualScore(c(), 3), 38);  // 37.5 to the even 38
    c().exam.ExamQuestionsCollected = 3;
    EXPECT_EQ(EqualScore(c(), 1), 33);
    c().exam.ExamQuestionsCollected = 0;
    EXPECT_EQ(EqualScore(c(), 1), 0);
}
