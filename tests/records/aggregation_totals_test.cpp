// The arithmetic of the aggregations: roll-call counts and "?", bonus
// sums in "##0.0", score totals with their formulas, range and average.
#include "records_fixture.h"

#include "records/aggregation_totals.h"
#include "records/record_values.h"
#include "records/score_formulas.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with roll-call, bonus and score aggregations all cleared, so every total begins
// at its cleared value. The helpers fill a file slot and then read the totals back by student as
// text.
class AggregationTotals : public ::testing::Test {
protected:
    AggregationTotals()
    {
        for (RecordFamily f : {RecordFamily::RollCall, RecordFamily::Bonus, RecordFamily::Score})
            ClearAggregation(room.console(), f);
    }
    // A file in slot `slot` that gives each listed student a value.
    void rollCallFile(int slot, std::initializer_list<std::pair<int, int>> marks)
    {
        // take marks the slot as used under the name "f<slot>" and zeroes its per-file values
        // before any mark is added. remove() deletes by that same name.
        take(room->records.RollCalls, slot);
        for (const auto &[student, code] : marks)
            AddRollCallMark(room->records.RollCalls, slot, student, code);
    }
    void bonusFile(int slot, std::initializer_list<std::pair<int, double>> bonuses)
    {
        take(room->records.Bonuses, slot);
        for (const auto &[student, bonus] : bonuses)
            AddBonus(room->records.Bonuses, slot, student, bonus);
    }
    void scoreFile(int slot, std::initializer_list<std::pair<int, double>> scores)
    {
        take(room->records.Scores, slot);
        for (const auto &[student, score] : scores)
            AddScore(room.console(), slot, student, score);
    }
    void remove(RecordFamily family, int slot)
    {
        DeleteListedFiles(room.console(), family, {QStringLiteral("f%1").arg(slot)});
    }
    // Totals are indexed by student, then by code, and hold text. A test can therefore write "999"
    // into one or blank it the way a teacher would.
    QString &calls(int student, int code) { return room->records.RollCalls.Totals[size_t(student)][size_t(code)]; }
    QString &bonus(int student) { return room->records.Bonuses.Totals[size_t(student)][1]; }
    // A score row, as these tests use it: index 1 is the sum, 2 the bonus and 3 the total.
    auto &score(int student) { return room->records.Scores.Totals[size_t(student)]; }
    // The order is low, high, average, which is the order of every expected list below.
    QStringList statistics()
    {
        const RecordsState &r = room->records;
        return {r.ScoreTotalLow, r.ScoreTotalHigh, r.ScoreTotalAverage};
    }

    RecordsRoom room;

private:
    void take(AggregationTables &t, int slot)
    {
        t.Files[size_t(slot)] = {true, {QStringLiteral("f%1").arg(slot)}, 0};
        t.PerFile[size_t(slot)].fill(0);
    }
};

TEST_F(AggregationTotals, RollCallCountsGoOutOfRangeAsQuestionMarks)
{
    calls(1, 1) = QStringLiteral("999");
    // Student 1's code 1 stands at 999, so the mark from file 1 would make it 1000. That needs
    // four digits, so it shows "?". Student 2's code 3 goes from 0 to 1.
    rollCallFile(1, {{1, 1}, {2, 3}});
    EXPECT_EQ(calls(1, 1), QStringLiteral("?")) << "past 999";
    EXPECT_EQ(calls(2, 3), QStringLiteral("1"));
    // "?" stays through later imports (which then keep no mark for it) and deletions.
    rollCallFile(2, {{1, 1}});
    // A mark added to a "?" total is stored as 0 for that file. Deleting the file later takes
    // nothing away from "?".
    EXPECT_EQ(room->records.RollCalls.PerFile[2][1], 0);
    remove(RecordFamily::RollCall, 1);
    EXPECT_EQ(calls(1, 1), QStringLiteral("?"));
    // Deleting file 1 takes back student 2's mark, 1 becoming 0, while student 1's "?" is left as
    // it was.
    EXPECT_EQ(calls(2, 3), QStringLiteral("0"));

    // A total blanked by the teacher counts as 0: taking a mark out of it
    // goes below 0, adding one makes it 1.
    rollCallFile(3, {{4, 2}});
    // The blanked total counts as 0, so file 4's mark makes it 1. Blanked again and then reduced
    // by file 3's mark, it would be -1, which is out of range and shows "?".
    calls(4, 2).clear();
    rollCallFile(4, {{4, 2}});
    EXPECT_EQ(calls(4, 2), QStringLiteral("1"));
    calls(4, 2).clear();
    remove(RecordFamily::RollCall, 3);
    EXPECT_EQ(calls(4, 2), QStringLiteral("?"));
}

TEST_F(AggregationTotals, BonusSumsAreRewrittenByEveryDeletion)
{
    bonusFile(1, {{3, 2.5}});
    bonusFile(2, {{5, 1.5}});
    bonusFile(3, {{5, -4}});
    // Student 5 collects 1.5 from file 2 and -4 from file 3, giving -2.5.
    EXPECT_EQ(bonus(3), QStringLiteral("2.5"));
    EXPECT_EQ(bonus(5), QStringLiteral("-2.5"));
    EXPECT_EQ(bonus(4), QStringLiteral("0")) << "untouched before any deletion";
    // A deletion rewrites every seat's sum in "##0.0" form, seats 1 to 64. Before any deletion the
    // cleared "0" remains, and seat 65 keeps it afterwards too.
    remove(RecordFamily::Bonus, 1);
    EXPECT_EQ(bonus(3), QStringLiteral("0.0"));
    EXPECT_EQ(bonus(4), QStringLiteral("0.0")) << "every student's sum is rewritten";
    EXPECT_EQ(bonus(64), QStringLiteral("0.0"));
    EXPECT_EQ(bonus(65), QStringLiteral("0")) << "beyond the seats";
    // Sums of tenths stay exact.
    bonusFile(4, {{6, 0.1}, {6, 0.2}});
    EXPECT_EQ(bonus(6), QStringLiteral("0.3"));
    remove(RecordFamily::Bonus, 4);
    EXPECT_EQ(bonus(6), QStringLiteral("0.0"));
}

TEST_F(AggregationTotals, ScoreTotalsFollowTheFormulas)
{
    struct Case {
        quint8 op1;
        const char *k1;
        quint8 op2;
        const char *k2;
        double sum;
        const char *bonus;
        const char *total;
    } cases[] = {
        {0, "", 0, "", 170.5, "2.5", "173.0"},    // no formula: sum + bonus
        {3, "0.5", 1, "10", 171, "2.5", "98.0"},  // the sum rounded, halved, plus 10
        {3, "0.5", 1, "10", 170.5, "2.5", "97.5"}, // 170.5 rounds to 170
        {3, "0.5", 1, "10", 171.5, "2.5", "98.5"}, // 171.5 rounds to 172
        {4, "3", 0, "", 100, "", "33.3"},
        {4, "3", 2, "5", 100, "-1.0", "27.3"},
        {3, "", 1, "10", 50, "1.0", "51.0"},        // no constant: formula 1 is not in force
        {3, "2", 1, "", 50, "", "100.0"},           // formula 2 without its constant
    };
    for (const Case &c : cases) {
        ClearAggregation(room.console(), RecordFamily::Score);
        room->records.Formulas = {c.op1, QLatin1String(c.k1), c.op2, QLatin1String(c.k2)};
        scoreFile(1, {{7, c.sum}});
        score(7)[2] = QLatin1String(c.bonus);
        // Traced: op1 3 with "0.5" rounds the sum to a whole number, then halves it and applies
        // op2 1 with "10". 171 gives 85.5 + 10 + 2.5 = 98.0. 170.5 rounds to 170, giving 97.5,
        // while 171.5 rounds to 172, giving 98.5. op1 4 with "3" gives 100 / 3 = 33.3. Adding op2
        // 2 with "5" gives 33.33 - 5 - 1.0 = 27.3.
        ComputeScoreTotal(room.console(), 7);
        EXPECT_EQ(score(7)[3], QLatin1String(c.total)) << c.op1 << c.k1 << c.op2 << c.k2 << " sum " << c.sum;
    }
}

// Only students with a non-zero sum are counted, and each one's total is sum plus bonus. Low and
// high start at 0.0, which is why a single -99.0 leaves the high at 0.0.
TEST_F(AggregationTotals, RangeAndAverageOfTheCountedStudents)
{
    struct Case {
        std::vector<std::pair<double, const char *>> students; // sum, bonus
        QStringList expected;                                  // low, high, average
    } cases[] = {
        {{}, {"0.0", "0.0", "0.0"}},
        {{{80.4, ""}, {80.4, ""}}, {"80.4", "80.4", "80.0"}},    // the rounded running sum
        {{{2.5, ""}, {2.5, ""}}, {"2.5", "2.5", "2.0"}},
        {{{1, "-100.0"}, {10, ""}}, {"-99.0", "10.0", "-44.5"}},
        {{{1, "-100.0"}}, {"-99.0", "0.0", "-99.0"}},            // the high end stays 0.0
        {{{0.4, ""}, {0, "50.0"}}, {"0.4", "0.4", "0.0"}},       // a sum of 0 stays out
    };
    for (const Case &c : cases) {
        ClearAggregation(room.console(), RecordFamily::Score);
        int student = 0;
        for (const auto &[sum, typed] : c.students) {
            ++student;
            // The sum is written as plain number text. The bonus goes in exactly as typed, even
            // when it is empty.
            score(student)[1] = PlainNumberText(sum);
            score(student)[2] = QLatin1String(typed);
        }
        RecomputeScoreTotals(room.console());
        EXPECT_EQ(statistics(), c.expected) << c.expected.join(u' ').toStdString();
    }
}

// Student 2 holds 85.5 + 10 = 95.5, plus a bonus of 5.0 for 100.5. Deleting file 1 leaves 10, so
// his total is 15.0. Student 3's 40 falls to 0 and he drops out of the statistics, leaving 15.0 as
// low, high and average.
TEST_F(AggregationTotals, DeletedScoreFilesTakeTheirScoresBack)
{
    scoreFile(1, {{2, 85.5}, {3, 40}});
    scoreFile(2, {{2, 10}});
    score(2)[2] = QStringLiteral("5.0");
    ComputeScoreTotal(room.console(), 2);
    EXPECT_EQ(score(2)[3], QStringLiteral("100.5"));
    remove(RecordFamily::Score, 1);
    EXPECT_EQ(score(2)[1], QStringLiteral("10"));
    EXPECT_EQ(score(2)[3], QStringLiteral("15.0"));
    EXPECT_EQ(score(3)[1], QStringLiteral("0"));
    EXPECT_EQ(statistics(), QStringList({"15.0", "15.0", "15.0"}));
    // Clearing empties the formulas and the statistics too.
    room->records.Formulas = {3, QStringLiteral("2"), 1, QStringLiteral("1")};
    ClearAggregation(room.console(), RecordFamily::Score);
    EXPECT_FALSE(Formula1Active(room->records.Formulas));
    EXPECT_EQ(statistics(), QStringList({"", "", ""}));
    // After clearing, every score row holds an empty value, then "0" for the sum, bonus and total,
    // then another empty value.
    EXPECT_EQ(score(2), (std::array<QString, 5>{QString(), "0", "0", "0", QString()}));
}

// The formula controls of the score window.
TEST_F(AggregationTotals, TypedFormulaConstants)
{
    // Per these cases, operator entry 1 of formula 1 keeps a constant above 0 and up to 10,
    // written with one decimal where it was whole, and entry 2 keeps whole numbers up to 200, so
    // "2.5" is kept as "3". Formula 2's entries keep whole numbers up to 100.
    struct Case {
        int formula;
        int entry; // list position of the operator
        const char *typed;
        const char *kept;
    } cases[] = {
        {1, 1, "0.5", "0.5"}, {1, 1, "10", "10.0"}, {1, 1, "12", ""},   {1, 1, "0", ""},
        {1, 2, "3", "3"},     {1, 2, "200", "200"}, {1, 2, "201", ""},  {1, 2, "2.5", "3"},
        {2, 1, "10", "10"},   {2, 2, "100", "100"}, {2, 1, "101", ""},  {2, 1, "1.2.3", ""},
    };
    for (const Case &c : cases) {
        ClearAggregation(room.console(), RecordFamily::Score);
        ChooseFormulaOperator(room.console(), 1, c.formula == 1 ? c.entry : 1);
        // Formula 2 takes values only while formula 1 is in force. These cases therefore first
        // give formula 1 entry 1 and the constant "2".
        if (c.formula == 2) {
            StoreFormulaConstant(room.console(), 1, QStringLiteral("2"));
            ChooseFormulaOperator(room.console(), 2, c.entry);
        }
        StoreFormulaConstant(room.console(), c.formula, QLatin1String(c.typed));
        const ScoreFormulas &f = room->records.Formulas;
        EXPECT_EQ(c.formula == 1 ? f.Value1 : f.Value2, QLatin1String(c.kept)) << c.formula << " " << c.typed;
    }
}

TEST_F(AggregationTotals, FormulaTwoGoesWithFormulaOne)
{
    scoreFile(1, {{1, 171}});
    ChooseFormulaOperator(room.console(), 1, 1);
    StoreFormulaConstant(room.console(), 1, QStringLiteral("0.5"));
    ChooseFormulaOperator(room.console(), 2, 1);
    StoreFormulaConstant(room.console(), 2, QStringLiteral("10"));
    // 171 × 0.5 = 85.5, plus 10, gives 95.5. The bonus is still the cleared "0".
    EXPECT_EQ(score(1)[3], QStringLiteral("95.5"));
    EXPECT_EQ(FormulaControlState(room.console()).constant2, true);
    // 12 is no multiplier: formula 1 leaves force, formula 2 is reset and
    // every total is sum + bonus again.
    StoreFormulaConstant(room.console(), 1, QStringLiteral("12"));
    EXPECT_EQ(room->records.Formulas.Op2, 0);
    EXPECT_TRUE(room->records.Formulas.Value2.isEmpty());
    EXPECT_EQ(score(1)[3], QStringLiteral("171.0"));
    // Out of force, formula 1's constant box stays open, but operator 2 and constant 2 close.
    const FormulaControls open = FormulaControlState(room.console());
    EXPECT_TRUE(open.constant1);
    EXPECT_FALSE(open.operator2 || open.constant2);
    // Choosing another operator empties the constant.
    StoreFormulaConstant(room.console(), 1, QStringLiteral("2"));
    // A new operator empties constant 1, so the total stays at sum plus bonus. With entry 0, the
    // constant box closes.
    ChooseFormulaOperator(room.console(), 1, 2);
    EXPECT_TRUE(room->records.Formulas.Value1.isEmpty());
    EXPECT_EQ(score(1)[3], QStringLiteral("171.0"));
    ChooseFormulaOperator(room.console(), 1, 0);
    EXPECT_FALSE(FormulaControlState(room.console()).constant1);
}

// The filter lets a key through only if the text would stay valid. Entry 1 takes one decimal after
// a point, entry 2 takes at most three digits and no point, and Backspace is taken even at three
// digits.
TEST_F(AggregationTotals, TheConstantBoxesTakeDigitsUpToThree)
{
    struct Case {
        int formula;
        int entry;
        const char *text;
        char key;
        bool taken;
    } cases[] = {
        {1, 1, "0.", '5', true},  {1, 1, "0.5", '5', false}, {1, 1, "", 'a', false}, {1, 1, "12", '.', true},
        {1, 2, "12", '.', false}, {1, 2, "12", '3', true},   {1, 2, "123", '4', false},
        {1, 2, "123", '\b', true}, {2, 1, "99", '9', true},  {2, 1, "100", '1', false}, {2, 1, "", '.', false},
    };
    for (const Case &c : cases) {
        ClearAggregation(room.console(), RecordFamily::Score);
        ChooseFormulaOperator(room.console(), 1, c.formula == 1 ? c.entry : 1);
        if (c.formula == 2) {
            StoreFormulaConstant(room.console(), 1, QStringLiteral("2"));
            ChooseFormulaOperator(room.console(), 2, c.entry);
        }
        EXPECT_EQ(FormulaKeyAccepted(room.console(), c.formula, QLatin1String(c.text), QLatin1Char(c.key)), c.taken)
            << c.formula << " " << c.text << " + " << c.key;
    }
}

} // namespace
