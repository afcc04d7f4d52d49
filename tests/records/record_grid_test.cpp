// The twelve-row grids as the teacher drives them with keys, clicks and
// the scroll bar: the bonus sheet's scores and memos, and the totals grids
// of the aggregation windows.
#include "records_fixture.h"

#include "core/runtime_state.h"
#include "records/aggregation_grids.h"
#include "records/aggregation_totals.h"
#include "records/bonus_sheet.h"
#include "records/record_colors.h"

#include <Qt>

#include <gtest/gtest.h>

namespace {

// GridDriver sends key presses and typed characters to a RecordGrid as a keyboard would. It starts
// with the cursor in startColumn: column 2 is the bonus sheet's score, and column 3 is the score
// totals' bonus.
class GridDriver {
public:
    GridDriver(RecordsRoom &room, const GridLayout &layout, GridTable &table, int startColumn)
        : grid(room.console(), layout, table)
    {
        grid.Reset(startColumn);
    }
    void key(int code, bool ctrl = false) { grid.KeyDown(code, ctrl); }
    // Typed characters: the first starts an edit, the rest go into the box.
    void type(const QString &text)
    {
        for (const QChar ch : text)
            grid.TypeIntoCursor(ch);
    }
    // The cell (row, column) as drawn.
    const RecordGrid::Cell &cell(int row, int column) const
    {
        // Cells are laid out row-major, cellColumns() to a row, with rows counted from 1. The
        // index has the same form as CellClick's argument, for example 3 * 3 + 3 for row 4, column
        // 3.
        return grid.Cells[size_t((row - 1) * grid.layout().cellColumns() + column)];
    }
    // topRow is the student shown on row 1. ScrollValue adds the cursor row to it, less 1.
    int first() const { return grid.topRow(); }
    RecordGrid grid;
};

class BonusSheetGrid : public ::testing::Test {
protected:
    // Only seat 1 has a name, so cell (1, 1) is the one name cell that tests can check for text.
    BonusSheetGrid() { room.student(1, QStringLiteral("Tomas")); }
    BonusEntry &entry(int student) { return room->records.BonusTable[size_t(student)]; }
    RecordsRoom room;
    BonusSheetTable table{room.console()};
    // These members are built in declaration order: the room first, then the table on its console,
    // then the driver over both.
    GridDriver g{room, BonusSheetLayout, table, 2};
};

// A score is kept when it is non-zero, lies within ±100 and has at most one decimal. It is stored
// six wide with one decimal, so "+5" becomes "   5.0". Any other input empties the old "   9.0"
// score.
TEST_F(BonusSheetGrid, TypedScoresAreKeptAsTheSheetWritesThem)
{
    struct Case {
        const char *typed;
        const char *stored;
    } cases[] = {
        {"+5", "   5.0"}, {".5", "   0.5"},  {"-100", "-100.0"}, {"12.5", "  12.5"}, {"0", ""},   {"0.0", ""},
        {"-0", ""},    {".", ""},         {"100.1", ""},     {"-100.5", ""},  {"1000", ""}, {"12.34", ""},
        {"1.2.3", ""}, {"-", ""},         {"+-3", ""},       {"5-", ""},
    };
    for (const Case &c : cases) {
        entry(1) = {QStringLiteral("   9.0"), QStringLiteral("memo")};
        g.type(QLatin1String(c.typed));
        g.key(Qt::Key_Return);
        EXPECT_EQ(entry(1).Score, QLatin1String(c.stored)) << c.typed;
        EXPECT_EQ(entry(1).Memo, QLatin1String(*c.stored ? "memo" : "")) << "an empty score takes its memo " << c.typed;
        EXPECT_EQ(g.grid.CursorColumn, 3) << "Enter goes on to the memo";
        // Enter left the cursor on the memo. Left brings it back to row 1's score for the next
        // case.
        g.key(Qt::Key_Left);
    }
}

TEST_F(BonusSheetGrid, KeysStartEditsOnlyWhereTheColumnTakesThem)
{
    g.type(QStringLiteral("x"));
    EXPECT_FALSE(g.grid.EditMark) << "a letter on a score";
    g.key(Qt::Key_Right);
    g.type(QStringLiteral("good work"));
    EXPECT_EQ(g.grid.CursorText, QStringLiteral("Good work")) << "the first letter in capitals";
    g.key(Qt::Key_Escape);
    EXPECT_TRUE(entry(1).Memo.isEmpty()) << "Esc drops the edit";
    // A memo takes no more typing from 36 bytes on; a score from 6 characters.
    g.type(QString(40, u'm'));
    EXPECT_EQ(g.grid.CursorText.size(), 36);
    g.key(Qt::Key_Tab);
    EXPECT_EQ(entry(1).Memo, QStringLiteral("M") + QString(35, u'm'));
    EXPECT_EQ(g.grid.CursorRow, 2) << "Tab after the memo: the score of the next row";
    g.type(QStringLiteral("-12.345"));
    // Score typing stops at six characters, so the final "5" of "-12.345" is dropped.
    EXPECT_EQ(g.grid.CursorText, QStringLiteral("-12.34"));
    // Delete clears the score and with it the memo.
    g.key(Qt::Key_Escape);
    // Escape drops the open score edit, and Up returns the cursor to row 1.
    g.key(Qt::Key_Up);
    entry(1).Score = QStringLiteral("   1.0");
    g.key(Qt::Key_Delete);
    EXPECT_TRUE(entry(1).Score.isEmpty());
    EXPECT_TRUE(entry(1).Memo.isEmpty());
    EXPECT_EQ(g.grid.CursorRow, 1) << "the cursor stays";
}

TEST_F(BonusSheetGrid, ScoreCellsAreColouredBySign)
{
    for (const char *typed : {"3", "-2"}) {
        g.type(QLatin1String(typed));
        // Down stores the typed score, so rows 1 and 2 get 3 and -2.
        g.key(Qt::Key_Down);
    }
    EXPECT_EQ(g.cell(1, 2).back, PositiveCellColor);
    EXPECT_EQ(g.cell(2, 2).back, NegativeCellColor);
    EXPECT_FALSE(g.cell(3, 2).back.isValid()) << "white without a score";
    EXPECT_EQ(g.cell(1, 1).text, QStringLiteral("Tomas"));
    EXPECT_EQ(g.cell(1, 1).back, NameCellColor);
    // A row number is three wide, followed by a space.
    EXPECT_EQ(g.grid.RowNumbers[1], QStringLiteral("  1 "));
}

TEST_F(BonusSheetGrid, TheExportIsOfferedWithAScore)
{
    EXPECT_FALSE(BonusExportState(room.console()).out);
    g.type(QStringLiteral("1"));
    g.key(Qt::Key_Return);
    BonusExportControls c = BonusExportState(room.console());
    // All three export controls open once any score exists. Excel also needs the runtime to report
    // it available.
    EXPECT_TRUE(c.out && c.text && c.excel);
    room->runtime.ExcelAvailable = false;
    EXPECT_FALSE(BonusExportState(room.console()).excel);
    g.key(Qt::Key_Left);
    // Left goes from the memo back to the score, and Backspace clears the only score there is.
    g.key(Qt::Key_Backspace);
    EXPECT_FALSE(BonusExportState(room.console()).text) << "the last score cleared";
    // A memo without a score goes at the next export or close.
    entry(5).Memo = QStringLiteral("orphan");
    entry(6) = {QStringLiteral("   1.0"), QStringLiteral("kept")};
    // Student 5's memo has no score and goes. Student 6 keeps his, since he has a score.
    PurgeBonusMemos(room.console());
    EXPECT_TRUE(entry(5).Memo.isEmpty());
    EXPECT_EQ(entry(6).Memo, QStringLiteral("kept"));
}

// Paging by the keys and the scroll bar, with 64 and 80 seats.
TEST(RecordGridPaging, KeysKeepThePageWithinTheSeats)
{
    struct Case {
        int seats;
        std::vector<std::pair<int, bool>> keys; // key, with Ctrl
        int first;
        int row;
    } cases[] = {
        {64, {{Qt::Key_End, true}}, 53, 12},
        {80, {{Qt::Key_End, true}}, 69, 12},
        {64, {{Qt::Key_PageDown, false}, {Qt::Key_PageDown, false}, {Qt::Key_PageDown, false},
              {Qt::Key_PageDown, false}, {Qt::Key_PageDown, false}, {Qt::Key_PageDown, false}}, 53, 1},
        {64, {{Qt::Key_End, true}, {Qt::Key_Home, true}}, 1, 1},
        {64, {{Qt::Key_Home, false}, {Qt::Key_End, false}}, 1, 1},
        {64, {{Qt::Key_Up, false}}, 1, 1},
        {64, {{Qt::Key_PageDown, false}, {Qt::Key_Up, false}}, 10, 1},
        {64, {{Qt::Key_End, true}, {Qt::Key_Down, false}}, 53, 12},
        {64, {{Qt::Key_End, true}, {Qt::Key_Up, false}}, 53, 11},
        {64, {{Qt::Key_PageDown, false}, {Qt::Key_PageUp, false}}, 1, 1},
    };
    for (const Case &c : cases) {
        RecordsRoom room(2, c.seats);
        BonusSheetTable table(room.console());
        GridDriver g(room, BonusSheetLayout, table, 2);
        for (const auto &[key, ctrl] : c.keys)
            g.key(key, ctrl);
        EXPECT_EQ(g.first(), c.first) << c.seats << " seats, " << c.keys.size() << " keys";
        EXPECT_EQ(g.grid.CursorRow, c.row);
        // For example, Ctrl+End with 64 seats gives 53 + 12 - 1 = 64, the last student.
        EXPECT_EQ(g.grid.ScrollValue, c.first + c.row - 1) << "the scroll bar follows the cursor";
    }
    // Tab at the memo of row 12 scrolls one student on.
    RecordsRoom room;
    BonusSheetTable table(room.console());
    GridDriver g(room, BonusSheetLayout, table, 2);
    // Each row has two Tab stops, score and memo. From row 1's score, 23 Tabs reach row 12's memo,
    // and the 24th scrolls.
    for (int i = 0; i < 23; ++i)
        g.key(Qt::Key_Tab);
    EXPECT_EQ(g.grid.CursorRow, 12);
    EXPECT_EQ(g.grid.CursorColumn, 3);
    g.key(Qt::Key_Tab);
    EXPECT_EQ(g.first(), 2);
    EXPECT_EQ(g.grid.CursorColumn, 2);
}

// ScrollChanged with a student already on the page only moves the cursor. Otherwise the page
// starts at that student with the cursor on row 1, except near the end: for 60, the page starts at
// 53 and the cursor is on row 60 - 53 + 1 = 8.
TEST(RecordGridPaging, TheScrollBarMovesThePageAndTheCursor)
{
    RecordsRoom room;
    BonusSheetTable table(room.console());
    GridDriver g(room, BonusSheetLayout, table, 2);
    g.grid.ScrollChanged(5);
    EXPECT_EQ(g.first(), 1);
    EXPECT_EQ(g.grid.CursorRow, 5) << "on the page: the cursor moves";
    g.grid.ScrollChanged(30);
    EXPECT_EQ(g.first(), 30);
    EXPECT_EQ(g.grid.CursorRow, 1);
    g.grid.ScrollChanged(60);
    EXPECT_EQ(g.first(), 53);
    EXPECT_EQ(g.grid.CursorRow, 8) << "near the end the last page, the cursor on the student";
    // One step up from the cursor on row 1 takes the page with it.
    g.grid.ScrollChanged(20);
    // From 20 on row 1, student 19 lies just above the page, so the page starts at 19.
    g.grid.ScrollChanged(19);
    EXPECT_EQ(g.first(), 19);
    EXPECT_EQ(g.grid.CursorRow, 1);
    // Dragging the thumb moves the page and hides the cursor.
    g.grid.ScrollDragged(40);
    EXPECT_EQ(g.first(), 40);
    EXPECT_FALSE(g.grid.CursorVisible);
    // A typed score is stored when the bar moves.
    g.grid.ScrollChanged(40);
    g.type(QStringLiteral("7"));
    // The "7" typed for student 40 is stored as "   7.0" when the bar moves on to 41.
    g.grid.ScrollChanged(41);
    EXPECT_EQ(room->records.BonusTable[40].Score, QStringLiteral("   7.0"));
}

TEST(RecordGridPaging, ACellClickStoresAnOpenEditAndMovesTheCursor)
{
    RecordsRoom room;
    BonusSheetTable table(room.console());
    GridDriver g(room, BonusSheetLayout, table, 2);
    g.type(QStringLiteral("4"));
    // The click first stores row 1's open "4" edit, then puts the cursor on row 4's memo.
    g.grid.CellClick(3 * 3 + 3); // memo of row 4
    EXPECT_EQ(room->records.BonusTable[1].Score, QStringLiteral("   4.0"));
    EXPECT_EQ(g.grid.CursorRow, 4);
    EXPECT_EQ(g.grid.CursorColumn, 3);
    // 4 * 3 + 1 is row 5, column 1, a name cell. The click moves nothing.
    g.grid.CellClick(4 * 3 + 1); // a name: the cursor stays
    EXPECT_EQ(g.grid.CursorRow, 4);
}

// The totals grids of the aggregation windows.
class TotalsGrid : public ::testing::Test {
protected:
    TotalsGrid()
    {
        room.student(1, QStringLiteral("Tomas"));
        for (RecordFamily f : {RecordFamily::RollCall, RecordFamily::Bonus, RecordFamily::Score})
            ClearAggregation(room.console(), f);
    }
    RecordsRoom room;
};

// A roll-call row holds codes 1 to 4 in columns 2 to 5. "0" and an empty total both show blank,
// and the name cell gets a leading space.
TEST_F(TotalsGrid, RollCallCountsShowBlankForZeroAndRedForQuestionMarks)
{
    auto table = MakeAggregationTable(room.console(), RecordFamily::RollCall);
    room->records.RollCalls.Totals[1] = {QString(), "3", "0", "?", ""};
    GridDriver g(room, AggregationGridLayout(RecordFamily::RollCall), *table, 2);
    EXPECT_EQ(g.cell(1, 1).text, QStringLiteral(" Tomas"));
    EXPECT_EQ((QStringList{g.cell(1, 2).text, g.cell(1, 3).text, g.cell(1, 4).text, g.cell(1, 5).text}),
              QStringList({"3", "", "?", ""}));
    EXPECT_EQ(g.cell(1, 4).back, NegativeCellColor);
    EXPECT_FALSE(g.cell(1, 2).back.isValid());
    EXPECT_FALSE(g.grid.CursorVisible) << "counts are not typed into";
    g.type(QStringLiteral("5"));
    EXPECT_FALSE(g.grid.EditMark);
    // Right wraps over the four counts; Delete blanks the count under the cursor.
    for (int i = 0; i < 5; ++i)
        g.key(Qt::Key_Right);
    EXPECT_EQ(g.grid.CursorColumn, 3);
    g.key(Qt::Key_Left);
    g.key(Qt::Key_Left);
    EXPECT_EQ(g.grid.CursorColumn, 5);
    g.key(Qt::Key_Left);
    g.key(Qt::Key_Left);
    g.key(Qt::Key_Left);
    // Three Lefts from 5 reach column 2, which is code 1, Totals[1][1].
    g.key(Qt::Key_Delete);
    EXPECT_EQ(room->records.RollCalls.Totals[1][1], QString());
    // Up and Down page one student with the cursor on row 1.
    g.key(Qt::Key_Down);
    g.key(Qt::Key_Down);
    // With the cursor on row 1, each Down moves the page by one student, 1 to 3.
    EXPECT_EQ(g.first(), 3);
    EXPECT_EQ(g.grid.CursorRow, 1);
    // Enter in the last column of row 12 on the last page stays on row 12.
    g.key(Qt::Key_End, true);
    for (int i = 0; i < 4; ++i)
        g.key(Qt::Key_Return);
    EXPECT_EQ(g.grid.CursorRow, 12);
    EXPECT_EQ(g.grid.CursorColumn, 2);
    EXPECT_EQ(g.first(), 53);
}

TEST_F(TotalsGrid, BonusSumsAreColouredAndDeleteBlanksTheFirstStudentAtOnce)
{
    auto table = MakeAggregationTable(room.console(), RecordFamily::Bonus);
    room->records.Bonuses.Totals[1][1] = QStringLiteral("2.5");
    room->records.Bonuses.Totals[2][1] = QStringLiteral("-2.5");
    room->records.Bonuses.Totals[3][1] = QStringLiteral("0.0");
    GridDriver g(room, AggregationGridLayout(RecordFamily::Bonus), *table, 2);
    EXPECT_EQ(g.cell(1, 2).back, PositiveCellColor);
    EXPECT_EQ(g.cell(2, 2).back, NegativeCellColor);
    // A sum of "0.0" shows blank and gets no colour.
    EXPECT_EQ(g.cell(3, 2).text, QString());
    EXPECT_FALSE(g.cell(3, 2).back.isValid());
    // Delete blanks student 1's sum at once, with no edit opened.
    g.key(Qt::Key_Delete);
    EXPECT_EQ(room->records.Bonuses.Totals[1][1], QString());
    EXPECT_EQ(g.cell(1, 2).text, QString());
    g.key(Qt::Key_Return);
    g.key(Qt::Key_Right);
    EXPECT_EQ(g.grid.CursorColumn, 2) << "Enter, Tab, Left and Right do nothing";
}

TEST_F(TotalsGrid, AScoreBonusIsTypedAndTheTotalFollows)
{
    auto table = MakeAggregationTable(room.console(), RecordFamily::Score);
    room->records.Scores.Totals[1] = {QString(), "170", "0", "0", QString()};
    room->records.Scores.Totals[2] = {QString(), "0", "0", "0", QString()};
    // The score grid starts in column 3, the bonus. Up on row 1 of page 1 keeps the cursor on
    // student 1, so each case retypes the same bonus.
    GridDriver g(room, AggregationGridLayout(RecordFamily::Score), *table, 3);
    EXPECT_TRUE(g.grid.CursorVisible);
    struct Case {
        const char *typed;
        const char *bonus;
        const char *total;
    } cases[] = {
        {"+5", "5.0", "175.0"}, {"-0.5", "-0.5", "169.5"}, {"101", "", "170.0"}, {"1.25", "", "170.0"}, {"0", "", "170.0"},
    };
    for (const Case &c : cases) {
        g.type(QLatin1String(c.typed));
        g.key(Qt::Key_Up);
        EXPECT_EQ(room->records.Scores.Totals[1][2], QLatin1String(c.bonus)) << c.typed;
        EXPECT_EQ(g.cell(1, 4).text, QLatin1String(c.total)) << c.typed;
        EXPECT_EQ(g.cell(1, 3).back, *c.bonus == '-' ? NegativeCellColor : *c.bonus ? PositiveCellColor : QColor());
    }
    // Student 2's sum is "0", so he is left out, and the high is student 1's 170.0.
    EXPECT_EQ(room->records.ScoreTotalHigh, QStringLiteral("170.0"));
    // A student without a sum shows neither sum nor total, whatever his bonus.
    g.key(Qt::Key_Down);
    g.type(QStringLiteral("9"));
    g.key(Qt::Key_Return);
    EXPECT_EQ(g.cell(2, 3).text, QStringLiteral("9.0"));
    EXPECT_EQ(g.cell(2, 2).text, QString());
    EXPECT_EQ(g.cell(2, 4).text, QString());
    EXPECT_EQ(g.grid.CursorRow, 3) << "Enter moves to the next row";
    g.key(Qt::Key_Up);
    g.key(Qt::Key_Delete);
    EXPECT_EQ(room->records.Scores.Totals[2][2], QString());
    // Tab, Left and Right do not move; only the bonus cells take the cursor.
    g.key(Qt::Key_Tab);
    g.key(Qt::Key_Left);
    // 4 * 4 + 2 is row 5, column 2, a sum cell. The cursor stays on row 2's bonus.
    g.grid.CellClick(4 * 4 + 2);
    EXPECT_EQ(g.grid.CursorColumn, 3);
    EXPECT_EQ(g.grid.CursorRow, 2);
}

TEST_F(TotalsGrid, NoKeyMovesWhileAnImportOrExportRuns)
{
    auto table = MakeAggregationTable(room.console(), RecordFamily::Bonus);
    room->records.Bonuses.Totals[1][1] = QStringLiteral("2.5");
    GridDriver g(room, AggregationGridLayout(RecordFamily::Bonus), *table, 2);
    // While ExportBusy is set, Delete leaves the total as it is and Down leaves the page where it
    // is.
    room->runtime.ExportBusy = true;
    g.key(Qt::Key_Delete);
    g.key(Qt::Key_Down);
    EXPECT_EQ(room->records.Bonuses.Totals[1][1], QStringLiteral("2.5"));
    EXPECT_EQ(g.first(), 1);
}

} // namespace
