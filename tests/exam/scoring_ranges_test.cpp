// The OK check of the scoring ranges: tidying, the limits, completeness,
// coverage of questions 1 to the count exactly once, and the ordering.
#include "exam/exam_state.h"
#include "exam/scoring_ranges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows as "start-end:value" ("5:10" for a row without end, "" for empty).
ScoreRangeRowsText rowsOf(const std::vector<std::string> &rows)
{
    // Each text row lands at index i + 1, so rows are 1-based, and field 0 is left empty; fields
    // 1, 2 and 3 take the start, the end and the value. "-2:5" gives start "", end "2" and value
    // "5", and "x" gives start "x" with the other two empty.
    ScoreRangeRowsText out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString row = QString::fromStdString(rows[i]);
        const QString range = row.section(u':', 0, 0);
        out[i + 1] = {QString(), range.section(u'-', 0, 0), range.section(u'-', 1, 1), row.section(u':', 1, 1)};
    }
    return out;
}

// Rows whose three fields are all empty are dropped, so tidied-away rows do not show. Every other
// row prints both separators, which is why a row without an end reads "1-:5".
std::vector<std::string> textOf(const ScoreRangeRowsText &rows)
{
    std::vector<std::string> out;
    for (int r = 1; r <= ScoreRangeRows; ++r) {
        const auto &row = rows[size_t(r)];
        if (row[1].isEmpty() && row[2].isEmpty() && row[3].isEmpty())
            continue;
        out.push_back((row[1] + u'-' + row[2] + u':' + row[3]).toStdString());
    }
    return out;
}

// The red fields as "row.field".
std::vector<std::string> redOf(const ScoreRangeMarks &red)
{
    // Only fields 1 to 3 are checked, so field 0 is never reported.
    std::vector<std::string> out;
    for (int r = 1; r <= ScoreRangeRows; ++r)
        for (int f = 1; f <= 3; ++f)
            if (red[size_t(r)][size_t(f)])
                out.push_back(std::to_string(r) + '.' + std::to_string(f));
    return out;
}

} // namespace

TEST(ScoringRanges, AcceptedRowsAreStoredOrderedByStart)
{
    struct Case {
        int rule;
        std::vector<std::string> rows;
        int count;
        std::vector<std::string> stored;
    };
    // The fourth case traces the tidying: empty rows vanish, "12-3" is swapped to "3-12", a lone
    // end "-2" moves to the start as "2-", and "1-1" drops its equal end as "1-". The rows are
    // then ordered by start. Under rule 1 even an end of 99 past a count of 20 and a bare "x"
    // pass.
    const Case cases[] = {
        {2, {"1-10:40", "11-20:60"}, 20, {"1-10:40", "11-20:60"}},   // exactly the full score
        {3, {"1-10:50", "11-20:50"}, 20, {"1-10:50", "11-20:50"}},
        {2, {"11-20:60", "1-10:40"}, 20, {"1-10:40", "11-20:60"}},   // ordered by start
        {2, {"", "12-3:5", "", "-2:5", "1-1:5", "13-20:5"}, 20, {"1-:5", "2-:5", "3-12:5", "13-20:5"}},
        {1, {"1-99:7", "x"}, 20, {"1-99:7", "x-:"}},                  // equal points: not looked at
    };
    for (const Case &k : cases) {
        // The third argument is the full score, 100. Rule 2 accepts 40 + 60 = 100, and rule 3
        // accepts 50 + 50 as a total rate of 100.
        const ScoreRangeCheck check = AdjustSelfScoreField(k.rule, rowsOf(k.rows), 100, k.count);
        EXPECT_TRUE(check.accepted) << k.rows[0] << (check.message ? check.message : "");
        EXPECT_EQ(textOf(check.rows), k.stored) << k.rows[0];
        EXPECT_TRUE(redOf(check.red).empty());
    }
}

TEST(ScoringRanges, RefusalsNameTheirMessageAndFields)
{
    struct Case {
        int rule;
        std::vector<std::string> rows;
        int count;
        const char *message;
        std::vector<std::string> red;
    };
    // Marks by refusal: an overspent total marks every value field (.3), and a missing value or
    // start marks that field. An overlap at 10 marks both ends of both rows, and a gap marks only
    // the start of the row that opens after it (7, or 2 when question 1 is missing). A short cover
    // of 1-15 of 20 marks nothing, and so do no rows at all.
    const Case cases[] = {
        {2, {"1-10:40", "11-20:61"}, 20, "MStr_SelfScoreNoMoreTotal", {"1.3", "2.3"}},
        {3, {"1-10:50", "11-20:51"}, 20, "MStr_TotalRateNoMore100", {"1.3", "2.3"}},
        {2, {"1-10:", "11-20:5", ":5"}, 20, "MStr_SA_Void", {"1.3", "3.1"}},
        {2, {}, 20, "MStr_ExamNoNoSet", {}},
        {2, {"1-10:5", "10-20:5"}, 20, "MStr_ExamNoSetBump", {"1.1", "1.2", "2.1", "2.2"}},
        {2, {"1-5:5", "7-20:5"}, 20, "MStr_ExamNoNoContinue", {"2.1"}},
        {2, {"2-20:5"}, 20, "MStr_ExamNoNoContinue", {"1.1"}},
        {2, {"1-15:5"}, 20, "MStr_ExamNoNoEnough", {}},
    };
    for (const Case &k : cases) {
        const ScoreRangeCheck check = AdjustSelfScoreField(k.rule, rowsOf(k.rows), 100, k.count);
        EXPECT_FALSE(check.accepted) << k.message;
        ASSERT_NE(check.message, nullptr) << k.message;
        EXPECT_STREQ(check.message, k.message);
        EXPECT_EQ(redOf(check.red), k.red) << k.message;
    }
}

TEST(ScoringRanges, ARefusedCheckKeepsTheTidiedRowsUnordered)
{
    // "15-11" is swapped to "11-15", but the refused rows keep their order; it overlaps "1-10",
    // hence the refusal.
    const ScoreRangeCheck check = AdjustSelfScoreField(2, rowsOf({"15-11:5", "1-10:5"}), 100, 20);
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(textOf(check.rows), (std::vector<std::string>{"11-15:5", "1-10:5"}));
}

TEST(ScoringRanges, FieldsLeftKeepANumberWithinTheirCap)
{
    // Values over the cap are cut to it, zero and empty both leave the field empty, and a leading
    // zero is dropped.
    EXPECT_EQ(CommitRangeField(QStringLiteral("60"), 50), QStringLiteral("50"));
    EXPECT_EQ(CommitRangeField(QStringLiteral("250"), 100), QStringLiteral("100"));
    EXPECT_EQ(CommitRangeField(QStringLiteral("0"), 100), QString());
    EXPECT_EQ(CommitRangeField(QStringLiteral(""), 100), QString());
    EXPECT_EQ(CommitRangeField(QStringLiteral("07"), 20), QStringLiteral("7"));
}
