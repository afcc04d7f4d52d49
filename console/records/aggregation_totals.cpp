/*
 * Keeps each aggregation's per-student totals as text, plus a per-slot, per-student record of what
 * each imported file contributed, so a deleted file can be subtracted again. Imports call
 * AddRollCallMark, AddBonus or AddScore row by row. DeleteListedFiles frees slots and undoes their
 * contributions. Score totals combine the sum, the typed bonus and the optional formulas, and are
 * followed by the range and average. Students and slots count from 1. Most loops stop at the
 * clamped seat count, but ClearAggregation resets all MaxSeats rows.
 */
#include "records/aggregation_totals.h"

#include "core/console.h"
#include "core/core_state.h"
#include "exam/exam_settings.h"
#include "records/record_values.h"
#include "records/records_state.h"

#include <algorithm>

namespace {

int studentCount(const Console &console)
{
    // A negative seat count gives no students, and one above MaxSeats is cut to MaxSeats.
    return std::clamp(console.core.SeatCount, 0, MaxSeats);
}

// The count text of a roll-call total: its value, or "?" out of range.
QString countText(double count)
{
    // 999 stays a number, while 1000 or -1 becomes "?".
    return count > 999 || count < 0 ? QStringLiteral("?") : PlainNumberText(count);
}

// One student's total: sum + typed bonus, or with formula 1 the rounded
// sum through the formulas, then the bonus.
void scoreTotalOf(Console &console, int student)
{
    // Students outside 1 to MaxSeats are ignored.
    if (student < 1 || student > MaxSeats)
        return;
    const ScoreFormulas &f = console.records.Formulas;
    auto &row = console.records.Scores.Totals[size_t(student)];
    if (!Formula1Active(f)) {
        // Without formula 1 the total is the sum plus the bonus, so 80 and 2.5 give TenthsText of
        // 82.5.
        row[3] = TenthsText(float(RecordValue(row[1]) + RecordValue(row[2])));
        return;
    }
    // Single precision throughout, as the totals were always reckoned.
    const float rounded = float(RoundHalfEven(RecordValue(row[1])));
    const float k1 = float(RecordValue(f.Value1));
    float v = 0;
    // Op1 equal to 3 multiplies; any other operator divides, and a constant of 0 or below leaves
    // 0. For example, a sum of 80.6 rounds to 81, which times 0.5 gives 40.5.
    if (f.Op1 == 3)
        v = rounded * k1;
    else if (k1 > 0)
        v = rounded / k1;
    if (Formula2Active(f)) {
        const float k2 = float(RecordValue(f.Value2));
        // Op2 equal to 1 adds and any other operator subtracts, so 40.5 plus 5 gives 45.5 before
        // the bonus is added.
        v = f.Op2 == 1 ? v + k2 : v - k2;
    }
    row[3] = TenthsText(v + float(RecordValue(row[2])));
}

void takeBackRollCall(Console &console, AggregationTables &t, int slot)
{
    for (int k = 1; k <= studentCount(console); ++k) {
        const int code = int(t.PerFile[size_t(slot)][size_t(k)]);
        // Only codes 1 to 4 name a count column; any other stored code is skipped.
        if (code < 1 || code > 4)
            continue;
        QString &total = t.Totals[size_t(k)][size_t(code)];
        // A "?" total is left as it is, because its true count is no longer known.
        if (!total.contains(QLatin1Char('?')))
            total = countText(RecordValue(total) - 1);
    }
}

void takeBackBonus(Console &console, AggregationTables &t, int slot)
{
    // Every student's sum is rewritten, also where the file gave nothing.
    for (int s = 1; s <= studentCount(console); ++s) {
        QString &total = t.Totals[size_t(s)][1];
        // A student with a contribution of 0 is rewritten to the same value in TenthsText form.
        total = TenthsText(RecordValue(total) - t.PerFile[size_t(slot)][size_t(s)]);
    }
}

void takeBackScore(Console &console, AggregationTables &t, int slot)
{
    for (int s = 1; s <= studentCount(console); ++s) {
        const double score = t.PerFile[size_t(slot)][size_t(s)];
        // Only positive contributions are subtracted, and each changed student's total is
        // recomputed immediately.
        if (score <= 0)
            continue;
        QString &sum = t.Totals[size_t(s)][1];
        sum = PlainNumberText(RecordValue(sum) - score);
        scoreTotalOf(console, s);
    }
}

} // namespace

QStringList ListedFileNames(const Console &console, RecordFamily family)
{
    QStringList names;
    for (const RecordFileSlot &slot : TablesOf(console, family).Files)
        if (slot.InUse)
            names.append(slot.fileName());
    // The order is case-insensitive with an exact compare as the tie-break, so "A.txt" sorts
    // before "a.txt".
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

int SlotOfFile(const AggregationTables &tables, const QString &fileName)
{
    // Slot 0 is never searched, so 0 can mean that no slot was found.
    for (int slot = 1; slot <= RecordFileSlots; ++slot) {
        const RecordFileSlot &f = tables.Files[size_t(slot)];
        if (f.InUse && f.fileName() == fileName)
            return slot;
    }
    return 0;
}

bool AnyFileInUse(const AggregationTables &tables)
{
    return std::any_of(tables.Files.begin(), tables.Files.end(), [](const RecordFileSlot &f) { return f.InUse; });
}

void ClearAggregation(Console &console, RecordFamily family)
{
    AggregationTables &t = TablesOf(console, family);
    t.Tab = 0;
    for (RecordFileSlot &slot : t.Files)
        slot = RecordFileSlot{};
    const int columns = FamilyOf(family).totalsColumns;
    for (int s = 1; s <= MaxSeats; ++s)
        for (int c = 1; c <= columns; ++c)
            t.Totals[size_t(s)][size_t(c)] = QStringLiteral("0");
    if (family != RecordFamily::Score)
        return;
    RecordsState &r = console.records;
    r.Formulas = ScoreFormulas{};
    r.ScoreTotalLow.clear();
    r.ScoreTotalHigh.clear();
    r.ScoreTotalAverage.clear();
}

void AddRollCallMark(AggregationTables &tables, int slot, int student, int code)
{
    QString &total = tables.Totals[size_t(student)][size_t(code)];
    if (total.contains(QLatin1Char('?')))
        return;
    total = countText(RecordValue(total) + 1);
    // The code is kept per slot so that takeBackRollCall can decrement the same column later.
    tables.PerFile[size_t(slot)][size_t(student)] = code;
}

void AddScore(Console &console, int slot, int student, double score)
{
    AggregationTables &t = console.records.Scores;
    QString &sum = t.Totals[size_t(student)][1];
    sum = PlainNumberText(RecordValue(sum) + score);
    // The contribution is added to rather than set, so several rows for one student in one file
    // accumulate.
    t.PerFile[size_t(slot)][size_t(student)] += score;
    // Only this student's sum moved; the range and average follow once the
    // whole file is in.
    scoreTotalOf(console, student);
}

void AddBonus(AggregationTables &tables, int slot, int student, double bonus)
{
    QString &total = tables.Totals[size_t(student)][1];
    total = TenthsText(RecordValue(total) + bonus);
    tables.PerFile[size_t(slot)][size_t(student)] += bonus;
}

void DeleteListedFiles(Console &console, RecordFamily family, const QStringList &names)
{
    AggregationTables &t = TablesOf(console, family);
    for (const QString &name : names) {
        const int slot = SlotOfFile(t, name);
        if (slot == 0)
            continue;
        t.Files[size_t(slot)].InUse = false;
        switch (family) {
        case RecordFamily::RollCall: takeBackRollCall(console, t, slot); break;
        case RecordFamily::Bonus: takeBackBonus(console, t, slot); break;
        case RecordFamily::Score: takeBackScore(console, t, slot); break;
        }
    }
    if (family == RecordFamily::Score)
        ComputeScoreStatistics(console);
}

bool Formula1Active(const ScoreFormulas &formulas)
{
    return formulas.Op1 != 0 && !formulas.Value1.trimmed().isEmpty();
}

bool Formula2Active(const ScoreFormulas &formulas)
{
    return Formula1Active(formulas) && formulas.Op2 != 0 && !formulas.Value2.trimmed().isEmpty();
}

void ComputeScoreTotal(Console &console, int student)
{
    // Without formula 1, every total is redone, and RecomputeScoreTotals also computes the
    // statistics.
    if (!Formula1Active(console.records.Formulas)) {
        RecomputeScoreTotals(console);
        return;
    }
    scoreTotalOf(console, student);
    ComputeScoreStatistics(console);
}

void ComputeScoreStatistics(Console &console)
{
    RecordsState &r = console.records;
    // 100000 is a start value that any real total undercuts.
    float low = 100000;
    float high = 0;
    double runningSum = 0;
    int counted = 0;
    for (int s = 1; s <= studentCount(console); ++s) {
        const auto &row = r.Scores.Totals[size_t(s)];
        // Students with a sum of 0 or below are left out even when a bonus gives them a total.
        if (RecordValue(row[1]) <= 0)
            continue;
        const float total = float(RecordValue(row[3]));
        low = std::min(low, total);
        high = std::max(high, total);
        // The running sum is kept whole, so the average is that of the
        // rounded running sum (80.4 and 80.4 give 80.0).
        runningSum = RoundHalfEven(runningSum + double(total));
        ++counted;
    }
    // When no student is counted, low keeps its start value and is shown as 0, while high and the
    // average stay 0.
    if (low >= 100000)
        low = 0;
    const float average = counted > 0 ? float(runningSum / counted) : 0.0f;
    r.ScoreTotalLow = TenthsText(low);
    r.ScoreTotalHigh = TenthsText(high);
    r.ScoreTotalAverage = TenthsText(average);
}

void RecomputeScoreTotals(Console &console)
{
    // Each student's total is recomputed before the range and average, which read those totals.
    for (int s = 1; s <= studentCount(console); ++s)
        scoreTotalOf(console, s);
    ComputeScoreStatistics(console);
}
