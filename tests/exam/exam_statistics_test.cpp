// The statistics behind the chart window: option counts, the question
// page's figures and marks, the value-axis scale, band widths, score
// bands, average and deviation, the demonstration exams.
#include "results_fixture.h"

#include "core/advance_options.h"
#include "core/main_windows_state.h"
#include "exam/decimal_text.h"
#include "exam/exam_scores.h"
#include "exam/exam_state.h"
#include "exam/exam_statistics.h"
#include "exam/score_sheet.h"

#include <cmath>

namespace {

// Fixture helpers over the shared results state: each one sets the state that the call after it
// reads, so the order of the two statements in each helper matters.
class StatisticsTest : public ResultsTest {
protected:
    // The demonstration exam loads only while OptExamAnsSim is set, so the option is switched on
    // before LoadDemoExam.
    void demo(int type)
    {
        c().options.OptExamAnsSim = true;
        LoadDemoExam(c(), type);
    }
    // GraphOneQuestion is set first, so the page drawn matches the histogram built for the same
    // question.
    ChartPage question(int q)
    {
        c().exam.graph.GraphOneQuestion = q;
        return DrawQuestionChart(c(), BuildOptionHistogram(c(), q));
    }
    // Rows are read from 1 up to rows, so row 0 of the page never takes part in a comparison.
    static QStringList column(const ChartPage &page, QString ChartRow::*field, int rows)
    {
        QStringList texts;
        for (int r = 1; r <= rows; ++r)
            texts << page.rows[size_t(r)].*field;
        return texts;
    }
};

} // namespace

TEST(DecimalText, RoundsHalvesAwayFromZeroAsTheNumberReads)
{
    struct Case {
        double value;
        int decimals;
        const char *text;
    };
    for (const Case k : {Case{6.25, 1, "6.3"}, Case{2.675, 2, "2.68"}, Case{34.333332, 2, "34.33"}, Case{100, 2, "100.00"},
                         Case{0, 1, "0.0"}, Case{99.95, 1, "100.0"}, Case{0.05, 1, "0.1"}, Case{1e-5, 1, "0.0"},
                         Case{83.3333333, 1, "83.3"}, Case{12.5, 0, "13"},
                         // The sign only on what reads as non-zero; a carry
                         // that makes a new digit; leading zeros; a negative
                         // count of decimals as none; large and tiny numbers.
                         Case{-6.25, 1, "-6.3"}, Case{-0.04, 1, "0.0"}, Case{-0.0, 2, "0.00"}, Case{9.995, 2, "10.00"},
                         Case{0.6, 0, "1"}, Case{0.4, 0, "0"}, Case{7.25, -1, "7"}, Case{1e-300, 2, "0.00"},
                         Case{123456789012.5, 0, "123456789013"}, Case{0.000999, 3, "0.001"}})
        EXPECT_EQ(DecimalText(k.value, k.decimals), QString::fromLatin1(k.text)) << k.value;
}

// Near a half of the last decimal the fifteen digits decide, one bit
// either side of it and at the edge of the short way round; far from it
// the number rounds as it stands.
TEST(DecimalText, NearHalvesTheFifteenDigitsDecide)
{
    struct Case {
        double value;
        int decimals;
        const char *text;
    };
    // nextafter(0.25, 0.0) lies one bit below 0.25, but to fifteen significant digits it reads
    // 0.250000000000000, so it still rounds up to "0.3". 100.0*37/80 is 46.25 and gives "46.3".
    // 2.5e-7 at six decimals has a 2 after the sixth place, so it stays "0.000000".
    for (const Case k : {Case{0.15, 1, "0.2"}, Case{1.005, 2, "1.01"}, Case{std::nextafter(0.25, 0.0), 1, "0.3"},
                         Case{std::nextafter(62.5, 0.0), 0, "63"}, Case{std::nextafter(62.5, 100.0), 0, "63"},
                         Case{0.2500001, 1, "0.3"}, Case{0.2499999, 1, "0.2"}, Case{0.045, 2, "0.05"},
                         Case{-0.05, 1, "-0.1"}, Case{12.25, 1, "12.3"}, Case{87.5, 1, "87.5"},
                         Case{1234567.85, 1, "1234567.9"}, Case{999999.95, 1, "1000000.0"}, Case{2.5e-7, 6, "0.000000"},
                         Case{100.0 * 37 / 80, 1, "46.3"}, Case{100.0 * 1 / 3, 1, "33.3"}, Case{100.0 * 2 / 3, 2, "66.67"}})
        EXPECT_EQ(DecimalText(k.value, k.decimals), QString::fromLatin1(k.text)) << k.value << " " << k.decimals;
}

// The demonstration single-choice paper: six questions collected, scoring mode 1, and the status
// panel's third entry holding the question count.
TEST_F(StatisticsTest, DemonstrationSingleChoiceExam)
{
    demo(SingleChoice);
    EXPECT_EQ(c().exam.ExamQuestionsCollected, 6);
    EXPECT_EQ(c().exam.ExamScoringMode, 1);
    EXPECT_EQ(c().mainwin.StatusPanelText[2], QString::number(c().exam.ExamQuestionCount))
        << "the status bar's exam summary put back";

    // At width 10 the fifteen scores fall as follows: the two 0s in band 1, the 17 in band 2
    // (11–20), the nine 33s in band 4 and the three 67s in band 7. Out of 15 that gives 13.3 %,
    // 6.7 %, 60.0 % and 20.0 %. Student 16 gave no answers and sits in band -1, so it is left out
    // of the count.
    const ScoreBands bands = DrawScoreBandChart(c(), 10);
    const int expected[] = {0, 0, 67, 67, 67, 33, 33, 33, 33, 33, 33, 33, 33, 33, 17};
    for (int s = 1; s <= 15; ++s)
        EXPECT_EQ(bands.scores[size_t(s)].score, expected[s - 1]) << s;
    EXPECT_EQ(bands.scores[16].band, -1) << "no answers, no band";
    EXPECT_EQ(column(bands.page, &ChartRow::count, 10), (QStringList{"2", "1", "0", "9", "0", "0", "3", "0", "0", "0"}));
    EXPECT_EQ(bands.page.rows[1].percent, QStringLiteral("13.3 %"));
    EXPECT_EQ(bands.page.rows[2].percent, QStringLiteral("6.7 %"));
    EXPECT_EQ(bands.page.rows[4].percent, QStringLiteral("60.0 %"));
    EXPECT_EQ(bands.page.rows[7].percent, QStringLiteral("20.0 %"));
    EXPECT_EQ(bands.page.rows[1].label, QStringLiteral("  0- 10"));
    EXPECT_EQ(bands.page.rows[10].label, QStringLiteral(" 91-100"));
    EXPECT_EQ(bands.page.columns, 10);

    // The sum is 0+0+3×67+9×33+17 = 515, and 515/15 = 34.333 gives "34.33". The squares sum to
    // 23557, and (23557 − 15×34.333²)/14 ≈ 419.7, whose root is 20.49. That root comes from
    // dividing by n−1, not n.
    const ScoreStats stats = ComputeScoreStats(c(), bands.scores);
    EXPECT_EQ(stats.averageText, QStringLiteral("34.33"));
    EXPECT_EQ(stats.stdDevText, QStringLiteral("20.49"));

    // Question 1 has answers 3, 2 and 1 out of six, which gives 50.0, 33.3 and 16.7 %. Only row 2
    // is marked as the standard answer.
    const ChartPage first = question(1);
    EXPECT_EQ(column(first, &ChartRow::count, 5), (QStringList{"3", "2", "1", "0", "0"}));
    EXPECT_EQ(column(first, &ChartRow::percent, 3), (QStringList{"50.0 %", "33.3 %", "16.7 %"}));
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(first.rows[size_t(r)].marked, r == 2) << r;
}

// Three students score 50 and one scores 0. The average is 150/4 = 37.5. The squared deviations
// are 3×12.5² + 37.5² = 1875, and 1875/3 = 625 has the root 25.
TEST_F(StatisticsTest, DemonstrationMultipleChoiceExam)
{
    demo(MultipleChoice);
    const ScoreBands bands = DrawScoreBandChart(c(), 10);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(bands.scores[size_t(s)].score, s < 4 ? 50 : 0) << s;
    const ScoreStats stats = ComputeScoreStats(c(), bands.scores);
    EXPECT_EQ(stats.averageText, QStringLiteral("37.50"));
    EXPECT_EQ(stats.stdDevText, QStringLiteral("25.00"));

    // The shares are taken over the 7 options ticked, not over the students: 3/7 gives 42.9 % and
    // 1/7 gives 14.3 %. Both options of the standard answer are marked.
    const ChartPage first = question(1);
    EXPECT_EQ(column(first, &ChartRow::count, 3), (QStringList{"3", "3", "1"}));
    EXPECT_EQ(column(first, &ChartRow::percent, 3), (QStringList{"42.9 %", "42.9 %", "14.3 %"}));
    EXPECT_TRUE(first.rows[1].marked);
    EXPECT_TRUE(first.rows[2].marked);
    EXPECT_FALSE(first.rows[3].marked);
}

// Without OptExamAnsSim, LoadDemoExam leaves the single-question paper in place. With
// OptSelfDefScore set, the demonstration switches to scoring mode 2 and fills the score ranges.
TEST_F(StatisticsTest, TheDemonstrationNeedsItsOptionAndTakesTheRangesWithOwnScoring)
{
    paper(SingleChoice, {"A"});
    LoadDemoExam(c(), SingleChoice);
    EXPECT_EQ(c().exam.ExamQuestionsCollected, 1) << "without the option the exam stays";

    c().options.OptSelfDefScore = true;
    demo(SingleChoice);
    EXPECT_EQ(c().exam.ExamScoringMode, 2);
    EXPECT_EQ(c().exam.ScoreRanges[2][1], QStringLiteral("3"));
    EXPECT_EQ(c().exam.ScoreRanges[2][3], QStringLiteral("60"));
    // Student 3: questions 3, 4 (60, 30 each), 5 and 6 (5 each).
    EXPECT_EQ(ExamScoreTable(c()).score(3), 70);
}

// "2" counts toward option B, so row 2 holds 2. "?" goes to row 10, labelled " ?". "F" lies past
// the five options and is dropped, so the shares are taken out of 3 answers. The largest count of
// 2 gives two major divisions.
TEST_F(StatisticsTest, QuestionPageRowsUnsureAnswersAndChartKinds)
{
    paper(SingleChoice, {"B"});
    answers(1, {"B"});
    answers(2, {"2"});
    answers(3, {"?"});
    answers(4, {"F"}); // beyond five options
    ChartPage page = question(1);
    EXPECT_EQ(page.columns, 5);
    EXPECT_FALSE(page.rows[6].visible);
    EXPECT_TRUE(page.rows[10].visible);
    EXPECT_EQ(page.rows[10].label, QStringLiteral(" ?"));
    EXPECT_EQ(page.rows[2].count, QStringLiteral("2"));
    EXPECT_EQ(page.rows[2].percent, QStringLiteral("66.7 %")) << "of all the answers shown";
    EXPECT_EQ(page.rows[10].count, QStringLiteral("1"));
    EXPECT_EQ(page.rows[10].percent, QStringLiteral("33.3 %"));
    EXPECT_EQ(page.values, (QList<double>{0, 2, 0, 0, 0}));
    EXPECT_EQ(page.picture, BarChart);
    EXPECT_EQ(page.unit, UnitStudents);
    EXPECT_EQ(page.axis.majorDivisions, 2);

    // More "?" than answers: the shares still add up to 100 %.
    answers(2, {"?"});
    // Now one B against three "?", which gives 25.0 % and 75.0 %.
    answers(4, {"?"});
    page = question(1);
    EXPECT_EQ(page.rows[2].percent, QStringLiteral("25.0 %"));
    EXPECT_EQ(page.rows[10].percent, QStringLiteral("75.0 %"));
    // The earlier answers are put back for the unit and chart-kind checks that follow.
    answers(2, {"2"});
    answers(4, {"F"});

    // In percent units the bar value is the rounded share, 66.7, and the axis runs to 100.
    c().exam.graph.GraphOneYUnit = UnitPercent;
    page = question(1);
    EXPECT_EQ(page.values, (QList<double>{0, 66.7, 0, 0, 0}));
    EXPECT_EQ(page.axis.maximum, 100);

    c().exam.graph.GraphOnePicture = PieChart;
    page = question(1);
    EXPECT_TRUE(page.chartVisible);
    EXPECT_EQ(page.unit, 0) << "a pie has no value unit";
    EXPECT_FALSE(page.unitEnabled);

    // OptMaxAnswer widens the page to nine options, so the "F" of student 4 now counts in row 6.
    c().options.OptMaxAnswer = true;
    page = question(1);
    EXPECT_EQ(page.columns, 9);
    EXPECT_EQ(page.rows[6].count, QStringLiteral("1"));

    // Only student 3's "?" is left, and it does not count as naming an option, so the chart is
    // hidden and its picture choice is reset to 0.
    answers(1, {""});
    answers(2, {""});
    answers(4, {""});
    page = question(1);
    EXPECT_FALSE(page.chartVisible) << "nobody named an option";
    EXPECT_FALSE(page.pictureEnabled);
    EXPECT_EQ(page.picture, 0);
}

// An empty standard answer, "?", "0" and lowercase "b" each match no option row, so no row is
// marked.
TEST_F(StatisticsTest, StandardAnswersThatNameNoOptionMarkNothing)
{
    for (const char *standard : {"", "?", "0", "b"}) {
        paper(SingleChoice, {standard});
        answers(1, {"A"});
        const ChartPage page = question(1);
        for (int r = 1; r <= 10; ++r)
            EXPECT_FALSE(page.rows[size_t(r)].marked) << standard;
    }
}

// For student counts the axis always runs from 0 to the largest value, with the number of
// divisions depending on that value. A largest value of 13 gets no divisions at all. A percent
// axis runs to 100 in ten steps, whatever the largest value is.
TEST(ValueAxis, CountsAndPercentages)
{
    struct Case {
        int largest, divisions;
    };
    for (const Case k : {Case{7, 7}, Case{10, 10}, Case{12, 4}, Case{13, 0}, Case{16, 8}, Case{26, 2}, Case{64, 8},
                         Case{80, 8}}) {
        const ValueAxisScale scale = ValueAxisFor(UnitStudents, k.largest);
        EXPECT_EQ(scale.majorDivisions, k.divisions) << k.largest;
        EXPECT_EQ(scale.minimum, 0);
        EXPECT_EQ(scale.maximum, k.largest);
    }
    const ValueAxisScale percent = ValueAxisFor(UnitPercent, 37);
    EXPECT_EQ(percent.majorDivisions, 10);
    EXPECT_EQ(percent.maximum, 100);
}

// A width is offered only if it divides the full score and full/width is at most 10. So 100 allows
// 10 but not 5, and 9 allows 1. An empty list comes back for 0. BandWidthText right-aligns the
// width in three characters.
TEST(BandWidths, DivisorsThatMakeAtMostTenBands)
{
    EXPECT_EQ(OfferedBandWidths(100), (QList<int>{10, 20, 25, 50, 100}));
    EXPECT_EQ(OfferedBandWidths(9), (QList<int>{1, 3, 9}));
    EXPECT_EQ(OfferedBandWidths(30), (QList<int>{3, 5, 6, 10, 15, 30}));
    EXPECT_EQ(OfferedBandWidths(10), (QList<int>{2, 5, 10}));
    EXPECT_EQ(OfferedBandWidths(22), (QList<int>{11, 22})) << "a width of 2 would make eleven bands";
    EXPECT_EQ(OfferedBandWidths(99), (QList<int>{11, 33, 99}));
    EXPECT_TRUE(OfferedBandWidths(0).isEmpty());
    EXPECT_EQ(BandWidthText(5), QStringLiteral("  5"));
    EXPECT_EQ(BandWidthText(100), QStringLiteral("100"));
}

// With a full score of 9 and width 1, ten bands cover the scores 0 to 9. Student 2 gets one of
// three questions right, which is worth 3, and so lands in band 4.
TEST_F(StatisticsTest, BandsOfOneScoreEach)
{
    paper(SingleChoice, {"A", "A", "A"});
    c().exam.ExamFullScore = 9;
    answers(1, {"A", "A", "A"});
    answers(2, {"A", "B", "B"});
    const ScoreBands bands = DrawScoreBandChart(c(), 1);
    EXPECT_EQ(bands.page.columns, 10);
    EXPECT_EQ(bands.page.rows[1].label, QStringLiteral("    0  "));
    EXPECT_EQ(bands.page.rows[10].label, QStringLiteral("    9  "));
    EXPECT_EQ(bands.scores[2].band, 4) << "score 3";
    EXPECT_EQ(bands.page.rows[10].count, QStringLiteral("1"));
}

// A single student with 1 of 2 right scores 50, and the deviation comes out as 0.00. Width 25
// gives four bands, 50 falls in band 2, and row 5 is hidden.
TEST_F(StatisticsTest, OneStudentHasNoDeviation)
{
    paper(SingleChoice, {"A", "B"});
    answers(5, {"A", "C"});
    const ScoreBands bands = DrawScoreBandChart(c(), 25);
    const ScoreStats stats = ComputeScoreStats(c(), bands.scores);
    EXPECT_EQ(stats.averageText, QStringLiteral("50.00"));
    EXPECT_EQ(stats.stdDevText, QStringLiteral("0.00"));
    EXPECT_EQ(bands.page.rows[2].count, QStringLiteral("1"));
    EXPECT_EQ(bands.page.columns, 4);
    EXPECT_FALSE(bands.page.rows[5].visible);
}

// A blank standard answer never matches a blank answer. Question 2 is therefore wrong, the score
// is 50, and the score sheet shows the same " 50".
TEST_F(StatisticsTest, ABlankAnswerIsNeverRightAndTheWindowsAgree)
{
    paper(SingleChoice, {"A", ""});
    answers(1, {"A", ""});
    EXPECT_FALSE(IsAnswerRight(c(), 1, 2));
    EXPECT_EQ(DrawScoreBandChart(c(), 10).scores[1].score, 50);
    EXPECT_EQ(FillScoreSheet(c()).text(1, SheetScoreColumn), QStringLiteral(" 50"));
}

// Mode 3 with range row 1 gives questions 1 to 6 a total of 100. The summed score is capped at
// 100, so it lands in band 10 rather than falling past the last band.
TEST_F(StatisticsTest, RangeScoresAreCappedInTheBands)
{
    c().options.OptSelfDefScore = true;
    paper(SingleChoice, {"A", "A", "A", "A", "A", "A"});
    c().exam.ExamScoringMode = 3;
    c().exam.ScoreRanges[1] = {QString(), "1", "6", "100"};
    answers(1, {"A", "A", "A", "A", "A", "A"});
    const ScoreBands bands = DrawScoreBandChart(c(), 10);
    EXPECT_EQ(bands.scores[1].score, 100);
    EXPECT_EQ(bands.scores[1].band, 10) << "102 would fall in no band";
}
