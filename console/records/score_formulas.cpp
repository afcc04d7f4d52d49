/*
 * Keeps the two score formulas in console.records.Formulas. The window's list positions become
 * operator codes through the two code tables, and typed constants are filtered per key and bounded
 * when stored. Every change ends in ApplyScoreFormulas, which drops formula 2 when formula 1 is
 * not in force, then recomputes totals and statistics in that order.
 */
#include "records/score_formulas.h"

#include "classes/seat_lookups.h"
#include "core/console.h"
#include "exam/decimal_text.h"
#include "records/aggregation_totals.h"
#include "records/record_values.h"
#include "records/records_state.h"

namespace {

// Operator codes by list position.
constexpr int Formula1Codes[] = {0, 3, 4};
constexpr int Formula2Codes[] = {0, 1, 2};
constexpr int ConstantDigits = 3;

bool isDigit(QChar key)
{
    return key >= u'0' && key <= u'9';
}

} // namespace

// Reverse of the code tables: an operator code in neither table, such as 7, gives position 0, the
// empty entry.
int FormulaEntryOfOperator(int formula, int op)
{
    const int *codes = formula == 1 ? Formula1Codes : Formula2Codes;
    for (int entry = 0; entry < 3; ++entry)
        if (codes[entry] == op)
            return entry;
    return 0;
}

void ChooseFormulaOperator(Console &console, int formula, int entry)
{
    if (entry < 0 || entry > 2)
        return;
    ScoreFormulas &f = console.records.Formulas;
    if (formula == 1) {
        f.Op1 = quint8(Formula1Codes[entry]);
        f.Value1.clear();
    } else {
        f.Op2 = quint8(Formula2Codes[entry]);
        f.Value2.clear();
    }
    ApplyScoreFormulas(console);
}

// Backspace always passes. Formula 2 takes digits only, at most 3 once an operator is chosen.
// Formula 1 takes digits and a point: dividing refuses the point and any fourth character, and
// multiplying refuses only a fourth character, so with x and "2.5" typed the next key is refused.
bool FormulaKeyAccepted(const Console &console, int formula, const QString &text, QChar key)
{
    if (key == u'\b')
        return true;
    const ScoreFormulas &f = console.records.Formulas;
    const bool full = text.size() >= ConstantDigits;
    if (formula == 2)
        return isDigit(key) && !(f.Op2 != 0 && full);
    if (!isDigit(key) && key != u'.')
        return false;
    if (f.Op1 == 4)
        return key != u'.' && !full;
    return !(f.Op1 == 3 && full);
}

void StoreFormulaConstant(Console &console, int formula, const QString &typed)
{
    ScoreFormulas &f = console.records.Formulas;
    QString text = typed;
    CheckScoreText(text, 200);
    if (!text.isEmpty()) {
        const double value = RecordValue(text);
        // Multiplying keeps one decimal and empties anything above 10, so "12" is dropped and
        // "2.5" kept. Dividing rounds to a whole number; formula 2 rounds and empties anything
        // above 100.
        if (formula == 1 && f.Op1 == 3)
            text = value > 10 ? QString() : DecimalText(value, 1);
        else if (formula == 1)
            text = DecimalText(value, 0);
        else
            text = value > 100 ? QString() : DecimalText(value, 0);
    }
    (formula == 1 ? f.Value1 : f.Value2) = text;
    ApplyScoreFormulas(console);
}

void ApplyScoreFormulas(Console &console)
{
    ScoreFormulas &f = console.records.Formulas;
    // Formula 2 is cleared before the totals are recomputed, so no total applies it without
    // formula 1.
    if (!Formula1Active(f)) {
        f.Op2 = 0;
        f.Value2.clear();
    }
    if (f.Op1 == 0)
        f.Value1.clear();
    RecomputeScoreTotals(console);
    ComputeScoreStatistics(console);
}

FormulaControls FormulaControlState(const Console &console)
{
    const ScoreFormulas &f = console.records.Formulas;
    const bool active = Formula1Active(f);
    return {f.Op1 != 0, active, active};
}
