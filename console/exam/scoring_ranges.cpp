/*
 * Checks the ten scoring-range rows when OK is pressed and hands back the rows tidied. Rules 2 and
 * 3 go through a fixed order of tests: value sum against the limit, each row complete, at least
 * one start, no question in two rows, questions covered from 1 without a gap, and questionCount
 * covered. The first failing test returns through refuse with its text key and the red field marks
 * gathered so far. A check that passes returns the rows sorted by start question.
 */
#include "exam/scoring_ranges.h"
#include "exam/exam_state.h"

#include <algorithm>
#include <vector>

namespace {

// Coverage is tracked for questions 1 to 50 only; range ends beyond that are clipped.
constexpr int TableQuestions = 50;
// Index 0 of each row is unused, so the fields are numbered 1 to 3.
enum Field { Start = 1, End = 2, Value = 3 };

bool filled(const QString &text) { return !text.trimmed().isEmpty(); }
// toInt yields 0 for text that is not a number, so such text counts as 0.
int number(const QString &text) { return text.trimmed().toInt(); }

// The steps run in this order. An end equal to its start is cleared. A lone end moves into the
// start. A reversed pair is swapped. So ("", "7") becomes ("7", "") and ("9", "4") becomes ("4",
// "9").
void tidy(ScoreRangeRowsText &rows)
{
    for (int r = 1; r <= ScoreRangeRows; ++r)
        if (filled(rows[r][Start]) && rows[r][End].trimmed() == rows[r][Start].trimmed())
            rows[r][End].clear();
    for (int r = 1; r <= ScoreRangeRows; ++r) {
        if (!filled(rows[r][Start]) && filled(rows[r][End])) {
            rows[r][Start] = rows[r][End];
            rows[r][End].clear();
        }
    }
    for (int r = 1; r <= ScoreRangeRows; ++r)
        if (filled(rows[r][Start]) && filled(rows[r][End]) && number(rows[r][End]) < number(rows[r][Start]))
            std::swap(rows[r][Start], rows[r][End]);
}

ScoreRangeCheck refuse(ScoreRangeCheck check, const char *message)
{
    check.accepted = false;
    check.message = message;
    return check;
}

} // namespace

// Zero, negative and non-numeric texts become empty. "120" with cap 50 becomes "50".
QString CommitRangeField(const QString &text, int cap)
{
    const int value = number(text);
    if (value <= 0)
        return QString();
    return QString::number(std::min(value, cap));
}

ScoreRangeCheck AdjustSelfScoreField(int rule, const ScoreRangeRowsText &rows, int fullScore, int questionCount)
{
    ScoreRangeCheck check;
    check.rows = rows;
    // Rule 1 accepts at once with the rows untidied.
    if (rule == 1)
        return check;
    ScoreRangeRowsText &r = check.rows;
    tidy(r);

    // Rule 2 caps the sum at the full score; any other rule caps it at 100.
    const int limit = rule == 2 ? fullScore : 100;
    int sum = 0;
    for (int i = 1; i <= ScoreRangeRows; ++i)
        if (filled(r[i][Value]))
            sum += number(r[i][Value]);
    // When the sum is too high, every filled value field is marked, since no single row can be
    // blamed.
    if (sum > limit) {
        for (int i = 1; i <= ScoreRangeRows; ++i)
            check.red[i][Value] = filled(r[i][Value]);
        return refuse(check, rule == 2 ? "MStr_SelfScoreNoMoreTotal" : "MStr_TotalRateNoMore100");
    }

    bool incomplete = false;
    // A row with questions but no value gets its value field marked. A value without questions
    // gets the start field marked.
    for (int i = 1; i <= ScoreRangeRows; ++i) {
        const bool questions = filled(r[i][Start]) || filled(r[i][End]);
        if (questions && !filled(r[i][Value])) {
            check.red[i][Value] = true;
            incomplete = true;
        } else if (!questions && filled(r[i][Value])) {
            check.red[i][Start] = true;
            incomplete = true;
        }
    }
    if (incomplete)
        return refuse(check, "MStr_SA_Void");
    // Rows are checked from 1, skipping the unused row 0.
    if (std::none_of(r.begin() + 1, r.end(), [](const auto &row) { return filled(row[Start]); }))
        return refuse(check, "MStr_ExamNoNoSet");

    // Which rows cover each question 1 to 50.
    std::array<std::vector<int>, TableQuestions + 1> coveredBy;
    for (int i = 1; i <= ScoreRangeRows; ++i) {
        if (!filled(r[i][Start]))
            continue;
        const int first = number(r[i][Start]);
        const int last = filled(r[i][End]) ? number(r[i][End]) : first;
        // A range "3"–"5" records the row under questions 3, 4 and 5. A start with no end covers
        // just that question.
        for (int q = std::max(first, 1); q <= std::min(last, TableQuestions); ++q)
            coveredBy[q].push_back(i);
    }
    bool overlap = false;
    for (int q = 1; q <= TableQuestions; ++q) {
        // Every row covering a shared question has its filled start and end marked before
        // refusing.
        if (coveredBy[q].size() < 2)
            continue;
        overlap = true;
        for (int i : coveredBy[q]) {
            check.red[i][Start] = filled(r[i][Start]);
            check.red[i][End] = filled(r[i][End]);
        }
    }
    if (overlap)
        return refuse(check, "MStr_ExamNoSetBump");
    int previous = 0;
    // Since previous starts at 0, the first covered question must be 1. Ranges 1–5 and 7–9 fail at
    // 7, and the start of the row covering 7 is marked.
    for (int q = 1; q <= TableQuestions; ++q) {
        if (coveredBy[q].empty())
            continue;
        if (q != previous + 1) {
            check.red[coveredBy[q].front()][Start] = true;
            return refuse(check, "MStr_ExamNoNoContinue");
        }
        previous = q;
    }
    // With coverage already known to be gapless from 1, covering questionCount means 1 to
    // questionCount are all covered. Coverage past questionCount is not refused here.
    if (questionCount < 1 || questionCount > TableQuestions || coveredBy[questionCount].empty())
        return refuse(check, "MStr_ExamNoNoEnough");

    // After tidy() and the completeness test, a row without a start is wholly empty, so dropping
    // such rows loses nothing. The stable sort keeps rows with equal starts in their typed order.
    std::vector<std::array<QString, 4>> ordered;
    for (int i = 1; i <= ScoreRangeRows; ++i)
        if (filled(r[i][Start]))
            ordered.push_back(r[i]);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto &a, const auto &b) { return number(a[Start]) < number(b[Start]); });
    for (int i = 1; i <= ScoreRangeRows; ++i)
        r[i] = i <= int(ordered.size()) ? ordered[size_t(i - 1)] : std::array<QString, 4>{};
    return check;
}
