#pragma once

#include <QChar>
#include <QString>

class Console;

// The two total formulas of the score aggregation as its window edits
// them: an operator list and a constant box each. Formula 1 (" x", " /")
// multiplies by 0.1 to 10.0 or divides by 1 to 200; formula 2 (" +", " -")
// adds or subtracts 1 to 100 and only with formula 1 in force. Anything
// else leaves the constant empty, and an empty constant puts its formula
// out of force.

// The entries of the operator lists, by position, and their codes.
inline constexpr const char *Formula1Entries[] = {"", " x", " /"};
inline constexpr const char *Formula2Entries[] = {"", " +", " -"};
int FormulaEntryOfOperator(int formula, int op);

// An operator chosen (formula 1 or 2, list position 0 to 2): its constant
// goes, and every total follows the formulas as they now stand.
void ChooseFormulaOperator(Console &console, int formula, int entry);
// Whether a constant box takes a key typed into its text.
bool FormulaKeyAccepted(const Console &console, int formula, const QString &text, QChar key);
// The constant box left: the typed text as the formula keeps it (see
// above), stored, and the totals recomputed.
void StoreFormulaConstant(Console &console, int formula, const QString &typed);
// What leaving formula 1 out of force does to formula 2, what an operator
// of none does to its constant, then every total again.
void ApplyScoreFormulas(Console &console);

// Which formula controls are open: formula 1's constant with an operator,
// formula 2's list and constant only with formula 1 in force.
struct FormulaControls {
    bool constant1 = false;
    bool operator2 = false;
    bool constant2 = false;
};
FormulaControls FormulaControlState(const Console &console);
