/*
 * Supplies the grid layouts and cell-table adapters of the three aggregation windows, both
 * selected by RecordFamily. TotalsTable reads and writes a family's AggregationTables, prefixes
 * names with a space, and asks each subclass what a value cell shows and which colour it gets. The
 * roll-call and bonus tables never start an edit from a key. The score table accepts typing only
 * in its bonus column. When that cell is left, it normalises the text, stores it and recomputes
 * the student's total and the statistics.
 */
#include "records/aggregation_grids.h"

#include "classes/class_state.h"
#include "classes/seat_lookups.h"
#include "core/console.h"
#include "records/aggregation_totals.h"
#include "records/record_colors.h"
#include "records/record_values.h"
#include "records/records_state.h"

namespace {

constexpr GridHead RollCallHeads[] = {
    {0, 80, "MStr_SiteNo"}, {80, 150, "MStr_Name"},     {230, 90, "MStr_Attend"},
    {320, 90, "MStr_Late"}, {410, 90, "MStr_NoAttend"}, {500, 90, "MStr_Escape"},
};
constexpr GridHead BonusHeads[] = {
    {0, 80, "MStr_SiteNo"},
    {80, 150, "MStr_Name"},
    {230, 110, "MStr_ExtraAddScore"},
};
constexpr GridHead ScoreHeads[] = {
    {0, 80, "MStr_SiteNo"},          {80, 150, "MStr_Name"},        {230, 110, "MStr_QuaduateScore"},
    {340, 110, "MStr_ExtraAddScore"}, {450, 110, "MStr_TotalScore"},
};

// Rows follow the enum's RollCall, Bonus, Score order, because AggregationGridLayout indexes them
// by its value.
const GridLayout Layouts[] = {
    {RollCallHeads, 2, 5, false, GridUpDown::ScrollPage, GridEnterTab::NextColumn, true},
    {BonusHeads, 2, 2, false, GridUpDown::ScrollPage, GridEnterTab::None, false},
    {ScoreHeads, 3, 3, true, GridUpDown::MoveRow, GridEnterTab::EnterNextRow, false},
};

constexpr int NameColumn = 1;
constexpr int ScoreBonusColumn = 3;
constexpr int BonusTypingChars = 6;

// The parts every family shares: the tables, the top row, the name cell.
class TotalsTable : public GridTable {
public:
    TotalsTable(Console &console, RecordFamily family) : console_(console), tables_(TablesOf(console, family)) {}
    int &topRow() override { return tables_.TopRow; }
    QString cellText(int student, int column) const override
    {
        if (column == NameColumn)
            return QLatin1Char(' ') + console_.classes.Students[size_t(student)].Name;
        return shown(student, column);
    }
    QColor cellBack(int student, int column) const override
    {
        return column == NameColumn ? NameCellColor : valueBack(student, column);
    }
    // The totals of the roll-call and bonus grids are never typed into.
    bool editStartKey(int, QChar) const override { return false; }
    bool cursorKey(int, const QString &, QChar) const override { return false; }
    QString leave(int, int, const QString &text) override { return text; }

protected:
    // Grid column c maps to Totals index c-1. In the score grid, for example, column 2 is the sum
    // at index 1, column 3 the bonus at index 2 and column 4 the total at index 3, the same
    // indexes scoreTotalOf uses.
    QString &total(int student, int column) { return tables_.Totals[size_t(student)][size_t(column - 1)]; }
    const QString &total(int student, int column) const { return tables_.Totals[size_t(student)][size_t(column - 1)]; }
    virtual QString shown(int student, int column) const = 0;
    virtual QColor valueBack(int student, int column) const = 0;

    Console &console_;
    AggregationTables &tables_;
};

class RollCallTotalsTable : public TotalsTable {
public:
    using TotalsTable::TotalsTable;
    QString cursorText(int student, int column) const override
    {
        const QString &t = total(student, column);
        // Under the cursor a zero count is blanked, but a "?" total is kept even though it does
        // not read as a positive number.
        return RecordValue(t) == 0 && t != QLatin1String("?") ? QString() : t;
    }
    void store(int student, int column, const QString &text) override { total(student, column) = text; }

protected:
    QString shown(int student, int column) const override
    {
        const QString &t = total(student, column);
        // Negative counts are blanked too, so "-1" shows empty and "3" shows 3.
        return RecordValue(t) <= 0 && t != QLatin1String("?") ? QString() : t;
    }
    QColor valueBack(int student, int column) const override
    {
        // Only a "?" count gets the negative colour; every other value cell keeps the default.
        return shown(student, column) == QLatin1String("?") ? NegativeCellColor : QColor();
    }
};

class BonusTotalsTable : public TotalsTable {
public:
    using TotalsTable::TotalsTable;
    QString cursorText(int student, int column) const override { return shown(student, column); }
    void store(int student, int column, const QString &text) override { total(student, column) = text; }

protected:
    QString shown(int student, int column) const override
    {
        const QString &t = total(student, column);
        // Only a zero sum is blanked; negative sums stay and are coloured by their sign.
        return RecordValue(t) == 0 ? QString() : t;
    }
    QColor valueBack(int student, int column) const override { return SignedCellColor(shown(student, column)); }
};

class ScoreTotalsTable : public TotalsTable {
public:
    using TotalsTable::TotalsTable;
    QString cursorText(int student, int column) const override
    {
        const QString &t = total(student, column);
        return RecordValue(t) == 0 ? QString() : t;
    }
    // Only the bonus is ever stored; the total follows it.
    void store(int student, int column, const QString &text) override
    {
        // Columns other than the bonus are ignored, so the sum and total cells are never
        // overwritten from the grid.
        if (column != ScoreBonusColumn)
            return;
        total(student, column) = text;
        // Recomputes this student's total, or every total when formula 1 is off, and then the
        // range and average.
        ComputeScoreTotal(console_, student);
    }
    bool editStartKey(int column, QChar key) const override
    {
        return column == ScoreBonusColumn && isBonusKey(key);
    }
    bool cursorKey(int column, const QString &text, QChar key) const override
    {
        // Typing stops at six characters, which is enough for "-100.0".
        return column == ScoreBonusColumn && text.size() < BonusTypingChars && isBonusKey(key);
    }
    QString leave(int student, int column, const QString &text) override
    {
        if (column != ScoreBonusColumn)
            return text;
        QString bonus = text;
        // CheckScoreText with a limit of 100 may rewrite or empty the text. A non-empty result
        // goes through TenthsText, and an empty one is stored empty, which blanks the bonus.
        CheckScoreText(bonus, 100);
        if (!bonus.isEmpty())
            bonus = TenthsText(RecordValue(bonus));
        store(student, column, bonus);
        // The normalised text is returned so the cell shows exactly what was stored.
        return bonus;
    }

protected:
    QString shown(int student, int column) const override
    {
        // The sum and the total show only for a student whose sum is positive; the bonus column
        // shows regardless.
        const double sum = RecordValue(total(student, 2));
        switch (column) {
        case 2: return sum > 0 ? total(student, 2) : QString();
        case ScoreBonusColumn: return cursorText(student, column);
        default: return sum > 0 ? total(student, column) : QString();
        }
    }
    QColor valueBack(int student, int column) const override
    {
        return column == ScoreBonusColumn ? SignedCellColor(shown(student, column)) : QColor();
    }

private:
    static bool isBonusKey(QChar key)
    {
        // Only digits, the decimal point and the two signs can start or extend a bonus.
        return (key >= u'0' && key <= u'9') || key == u'.' || key == u'+' || key == u'-';
    }
};

} // namespace

const GridLayout &AggregationGridLayout(RecordFamily family)
{
    return Layouts[int(family)];
}

std::unique_ptr<GridTable> MakeAggregationTable(Console &console, RecordFamily family)
{
    switch (family) {
    case RecordFamily::RollCall: return std::make_unique<RollCallTotalsTable>(console, family);
    case RecordFamily::Bonus: return std::make_unique<BonusTotalsTable>(console, family);
    case RecordFamily::Score: break;
    }
    // Any value outside the enum also gets the score table, as in TablesOf.
    return std::make_unique<ScoreTotalsTable>(console, family);
}
