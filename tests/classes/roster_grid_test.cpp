// The roster grid as a state machine: edit-start keys, typing filters, the
// check when the cursor box gives up the focus, moves, pages, and the
// scroll-bar arithmetic, without a widget.
#include "classes/roster_grid.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "support/test_console.h"
#include "texts/text_sets.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the grid tests. It loads the message texts that the tests compare against, and it
// records every message the grid raises. Seat 2 is given desk 1-2, and every student gets a name,
// so no cell starts out empty.
class GridTest : public ::testing::Test {
protected:
    // The grid member is declared after t, roster, editState and loading, so those are built
    // before it. The tests later assign editState and loading directly and expect the grid to act
    // on the new values.
    GridTest()
    {
        ApplyMessageTexts(t.console(), 2);
        // Each message is answered with MsgOk, so no dialog waits. The texts are collected so that
        // tests can compare exact wording or check that no message was raised.
        t->messageResponder = [this](const MessageRequest &m) {
            messages.append(m.text);
            return int(MsgOk);
        };
        // Seat 2 at desk 1-2 with a box.
        t->seats.SeatLocate[2] = {QStringLiteral("1"), QStringLiteral("2")};
        // Seat 2 gets desk 1-2 (SeatLocate) and a Voq1 value. This lets "1-2" and "01-02" pass the
        // seat-code check later, while "7-7" names no seat.
        t->seats.BoxCodes[2].Voq1 = QStringLiteral("2");
        for (int s = 1; s <= MaxSeats; ++s)
            roster[s].Name = QStringLiteral("S%1").arg(s);
        // Starts the view at student 1, so rows 1 to 12 show students 1 to 12.
        grid.ShowClassGridRows(1);
    }
    // Sets the edit state first and then places the cursor again at its current cell. The grid
    // picks up the new state through that placement.
    void editing(quint8 state = 1)
    {
        editState = state;
        // Uses the current column and row, so the cursor stays where it is.
        grid.PlaceClassGridCursor(grid.ClassCursorCol, grid.ClassCursorRow);
    }
    // Sends each character as its own keystroke, so the edit-start and filter rules apply per
    // character, backspace included.
    void type(const QString &keys)
    {
        for (QChar key : keys)
            grid.TypeIntoCursor(key);
    }
    void key(int qtKey, bool ctrl = false) { grid.KeyDown(qtKey, ctrl); }
    // Sets both cursor fields before placing the cursor, because later key handling reads
    // ClassCursorCol and ClassCursorRow.
    void at(int col, int row)
    {
        grid.ClassCursorCol = col;
        grid.ClassCursorRow = row;
        grid.PlaceClassGridCursor(col, row);
    }

    TestConsole t;
    Roster roster{};
    quint8 editState = 0;
    bool loading = false;
    RosterGrid grid{t.console(), roster, editState, loading};
    QStringList messages;
};

} // namespace

// Cells are indexed as (row - 1) * 3 + column. With the view starting at student 3, student 5 sits
// on row 3, so cells 7, 8 and 9 hold its name, note and seat code. Row numbers are padded, so
// RowNumbers[1] reads "  3 ".
TEST_F(GridTest, RowsShowTwelveStudentsWithTheirNumbers)
{
    roster[5].Note = QStringLiteral("1005");
    roster[5].Locate = QStringLiteral("1-2");
    grid.ShowClassGridRows(3);
    EXPECT_EQ(grid.RowNumbers[1], QStringLiteral("  3 "));
    EXPECT_EQ(grid.RowNumbers[12], QStringLiteral(" 14 "));
    EXPECT_EQ(grid.Cells[(3 - 1) * 3 + 1], QStringLiteral("S5"));
    EXPECT_EQ(grid.Cells[(3 - 1) * 3 + 2], QStringLiteral("1005"));
    EXPECT_EQ(grid.Cells[(3 - 1) * 3 + 3], QStringLiteral("1-2"));
    // With 64 seats, a top of 60 would run past the last student. The top is held at 64 - 12 + 1 =
    // 53.
    grid.ShowClassGridRows(60);
    EXPECT_EQ(grid.ClassGridTopRow, 53) << "the grid always shows 12 existing students";
}

// What each column accepts as a first key. Column 1 takes letters, '-' and space. Column 2 takes
// digits except 0. Column 3 takes letters and digits except 0, but not '-'. CR, Esc, backspace and
// Tab start nothing in any column.
TEST_F(GridTest, EditStartKeysByColumn)
{
    const struct {
        int col;
        char key;
        bool starts;
    } cases[] = {{1, 'k', true}, {1, '-', true}, {1, ' ', true}, {2, '0', false}, {2, '5', true},
                 {2, 'a', false}, {3, 'b', true}, {3, '-', false}, {3, '0', false}, {3, '7', true},
                 {1, '\r', false}, {1, '\x1b', false}, {1, '\b', false}, {1, '\t', false}};
    for (const auto &c : cases)
        EXPECT_EQ(RosterGrid::IsEditStartKey(c.col, QLatin1Char(c.key)), c.starts) << c.col << c.key;
}

// Column 1 raises only the first letter and stops at 12 characters. Backspace then removes the
// last one.
TEST_F(GridTest, TypingStartsAnEditInUpperCaseAndFiltersByColumn)
{
    editing();
    type(QStringLiteral("kate"));
    EXPECT_TRUE(grid.EditMark);
    EXPECT_EQ(grid.CursorText, QStringLiteral("Kate")) << "only the first letter is upper-cased";
    type(QStringLiteral("abcdefgh"));
    EXPECT_EQ(grid.CursorText, QStringLiteral("Kateabcdefgh"));
    type(QStringLiteral("x"));
    EXPECT_EQ(grid.CursorText.size(), 12) << "the 13th character is refused";
    type(QStringLiteral("\b"));
    EXPECT_EQ(grid.CursorText, QStringLiteral("Kateabcdefg"));

    // In column 2, '0' cannot open an edit, but after '5' it is kept. The 'a' is dropped and input
    // stops at 8 digits, which gives "50123456".
    at(2, 1);
    type(QStringLiteral("0"));
    EXPECT_FALSE(grid.EditMark) << "0 starts no student number";
    type(QStringLiteral("50a1234567890"));
    EXPECT_EQ(grid.CursorText, QStringLiteral("50123456"));

    // In column 3, 'b' opens the edit upper-cased and '-' is kept once the edit is open. Neither
    // '.' nor the final 'y' appears in "B0-5X".
    at(3, 1);
    type(QStringLiteral("-"));
    EXPECT_FALSE(grid.EditMark);
    type(QStringLiteral("b0-5x.y"));
    EXPECT_EQ(grid.CursorText, QStringLiteral("B0-5X"));

    // In browse nothing can be typed.
    editState = 0;
    // Both flags are cleared along with editState 0, so the typed 'z' meets a grid in browse with
    // no open edit.
    grid.EditMark = false;
    grid.CursorFocused = false;
    type(QStringLiteral("z"));
    EXPECT_FALSE(grid.EditMark);
}

// Enter stores the trimmed text, refreshes cell 1 and moves to column 2. The cursor box then shows
// student 1's stored note and is no longer focused.
TEST_F(GridTest, EnterCommitsAndMovesToTheNextCell)
{
    editing();
    type(QStringLiteral("  Ann  "));
    key(Qt::Key_Return);
    EXPECT_EQ(roster[1].Name, QStringLiteral("Ann")) << "trimmed when the box lost the focus";
    EXPECT_EQ(grid.Cells[1], QStringLiteral("Ann"));
    EXPECT_EQ(grid.ClassCursorCol, 2);
    EXPECT_FALSE(grid.EditMark);
    EXPECT_FALSE(grid.CursorFocused);
    EXPECT_EQ(grid.CursorText, roster[1].Note) << "the cursor box shows the next cell";

    // Esc restores the stored value.
    type(QStringLiteral("123"));
    // Esc throws away the typed "123" and brings back the stored empty note. Nothing is stored and
    // no message is raised.
    key(Qt::Key_Escape);
    EXPECT_EQ(grid.CursorText, QString());
    EXPECT_EQ(roster[1].Note, QString());
    EXPECT_TRUE(messages.isEmpty());
}

// On Down, "01-02" is stored as "1-2" and the cursor moves to row 3. On Enter, "7-7" raises the
// "non existed" message, stores nothing and leaves the cursor at column 3, row 3 with an empty
// box.
TEST_F(GridTest, SeatCodesAreCheckedWhenTheBoxLosesTheFocus)
{
    editing();
    at(3, 2);
    type(QStringLiteral("01-02"));
    key(Qt::Key_Down);
    EXPECT_EQ(roster[2].Locate, QStringLiteral("1-2"));
    EXPECT_EQ(grid.ClassCursorRow, 3);

    type(QStringLiteral("7-7"));
    key(Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{QStringLiteral("( 7-7 ) locate non existed.")});
    EXPECT_EQ(roster[3].Locate, QString());
    EXPECT_EQ(grid.ClassCursorRow, 3) << "a refused code keeps the cursor";
    EXPECT_EQ(grid.ClassCursorCol, 3);
    EXPECT_EQ(grid.CursorText, QString());

    // Opened by typing and erased again: an empty code is a bad form.
    messages.clear();
    // '5' opens the edit and backspace empties it. Enter then checks an empty code and reports the
    // row-column format.
    type(QStringLiteral("5\b"));
    key(Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Format form: 1-2 or 3-8")});
    messages.clear();
    // With OptPcNoLimit set, the format message is the letter-digit one. Esc brings back the empty
    // stored code, and that empty text is checked too.
    t->options.OptPcNoLimit = true;
    type(QStringLiteral("5"));
    key(Qt::Key_Escape);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Fformat form: B5 or E8")})
        << "Esc on an empty stored code checks the restored text";

    // A seat code is emptied with Delete while no edit is pending.
    messages.clear();
    // Delete with no pending edit clears student 2's seat code at once, with no message.
    at(3, 2);
    key(Qt::Key_Delete);
    EXPECT_EQ(roster[2].Locate, QString());
    EXPECT_TRUE(messages.isEmpty());
}

// ScrollValue works out as top + row - 1, the student under the cursor. Enter at column 3, row 12
// wraps to student 13: the top moves to 2, the cursor stays on row 12, and 2 + 12 - 1 = 13.
TEST_F(GridTest, EnterWrapsRowsAndScrollsAtTheEnd)
{
    editing();
    at(3, 12);
    key(Qt::Key_Return);
    EXPECT_EQ(grid.ClassGridTopRow, 2);
    EXPECT_EQ(grid.ClassCursorRow, 12);
    EXPECT_EQ(grid.ClassCursorCol, 1);
    EXPECT_EQ(grid.ScrollValue, 13);

    // Ctrl+End shows the last 12 students (top 53). Tab on student 64, column 3, wraps to column 1
    // of the same row because there is no student 65.
    key(Qt::Key_End, true);
    EXPECT_EQ(grid.ClassGridTopRow, 53);
    at(3, 12);
    key(Qt::Key_Tab);
    EXPECT_EQ(grid.ClassGridTopRow, 53) << "the last student wraps to column 1 of the same row";
    EXPECT_EQ(grid.ClassCursorRow, 12);
    EXPECT_EQ(grid.ClassCursorCol, 1);

    // Left from column 1 wraps to column 3, and Right from column 3 wraps back to column 1.
    key(Qt::Key_Left);
    EXPECT_EQ(grid.ClassCursorCol, 3);
    key(Qt::Key_Right);
    EXPECT_EQ(grid.ClassCursorCol, 1);
    // Ctrl+Home goes back to top 1, row 1, so ScrollValue is 1 + 1 - 1 = 1.
    key(Qt::Key_Home, true);
    EXPECT_EQ(grid.ClassGridTopRow, 1);
    EXPECT_EQ(grid.ClassCursorRow, 1);
    EXPECT_EQ(grid.ScrollValue, 1);
}

// Pages move the top by 10 but stay between 1 and SeatCount - 11. From 65, the next page is 75,
// which is held at 80 - 12 + 1 = 69. From 6, the previous page gives -4, which is held at 1.
TEST_F(GridTest, PagesStepTenRows)
{
    t->core.SeatCount = 80;
    editing();
    grid.ShowClassGridRows(65);
    key(Qt::Key_PageDown);
    EXPECT_EQ(grid.ClassGridTopRow, 69);
    EXPECT_EQ(grid.ClassCursorRow, 1);
    EXPECT_EQ(grid.ScrollValue, 69);
    grid.ShowClassGridRows(6);
    key(Qt::Key_PageUp);
    EXPECT_EQ(grid.ClassGridTopRow, 1);
    key(Qt::Key_PageUp);
    EXPECT_EQ(grid.ClassGridTopRow, 1);
    key(Qt::Key_PageDown);
    EXPECT_EQ(grid.ClassGridTopRow, 11);
}

// In browse (editState 0), Up and Down scroll the top by one row and stop at 1. Delete changes no
// cell and the cursor stays hidden.
TEST_F(GridTest, BrowseScrollsByRowsAndDeletesNothing)
{
    key(Qt::Key_Down);
    EXPECT_EQ(grid.ClassGridTopRow, 2);
    EXPECT_EQ(grid.ScrollValue, 2);
    key(Qt::Key_Up);
    EXPECT_EQ(grid.ClassGridTopRow, 1);
    key(Qt::Key_Up);
    EXPECT_EQ(grid.ClassGridTopRow, 1);
    key(Qt::Key_Delete);
    EXPECT_EQ(roster[1].Name, QStringLiteral("S1"));
    EXPECT_FALSE(grid.CursorVisible);
}

// Each SetScrollValue below equals top + row - 1 for the cursor in use, for example 20 + 1 - 1 =
// 20. ScrollChanged then gets a value one more or one less, the way an arrow would send it.
TEST_F(GridTest, ScrollBarArrowsAndDrags)
{
    editing();
    grid.ShowClassGridRows(20);
    at(1, 1);
    grid.SetScrollValue(20);
    // One step above a cursor on row 1 moves the top up to 19 and keeps the row.
    grid.ScrollChanged(19); // up arrow with the cursor on row 1
    EXPECT_EQ(grid.ClassGridTopRow, 19);
    EXPECT_EQ(grid.ClassCursorRow, 1);

    grid.ShowClassGridRows(20);
    at(1, 5);
    grid.SetScrollValue(24);
    // At top 20, row 5, the value 25 fits inside the view. Only the cursor moves, to row 6.
    grid.ScrollChanged(25); // down arrow with the cursor on row 5
    EXPECT_EQ(grid.ClassGridTopRow, 20);
    EXPECT_EQ(grid.ClassCursorRow, 6);

    at(1, 12);
    grid.SetScrollValue(31);
    // Row 12 is the last row, so 32 scrolls the top to 21 instead.
    grid.ScrollChanged(32); // down arrow with the cursor on row 12
    EXPECT_EQ(grid.ClassGridTopRow, 21);
    EXPECT_EQ(grid.ClassCursorRow, 12);

    // A value of 60 holds the top at 53 and puts the cursor on row 60 - 53 + 1 = 8.
    grid.ScrollChanged(60); // the track far below
    EXPECT_EQ(grid.ClassGridTopRow, 53);
    EXPECT_EQ(grid.ClassCursorRow, 8);

    // A drag to 40 shows students 40 to 51; its end puts the cursor on row 1.
    editState = 4;
    // A drag with editState 4 only moves the view: the cursor hides and stays on row 8. The end of
    // the drag, at the same value, places it on row 1.
    grid.ScrollDragged(40);
    EXPECT_FALSE(grid.CursorVisible);
    EXPECT_EQ(grid.ClassGridTopRow, 40);
    EXPECT_EQ(grid.ClassCursorRow, 8);
    grid.ScrollChanged(40);
    EXPECT_EQ(grid.ClassCursorRow, 1);
    EXPECT_TRUE(grid.CursorVisible) << "the imported roster shows its cursor again";
}

// A scroll stores the pending "Bea" first, then puts the cursor on row 5 - 1 + 1 = 5. While
// loading is set, ScrollChanged(9) moves nothing.
TEST_F(GridTest, AScrollCommitsThePendingEdit)
{
    editing();
    type(QStringLiteral("Bea"));
    grid.ScrollChanged(5);
    EXPECT_EQ(roster[1].Name, QStringLiteral("Bea"));
    EXPECT_EQ(grid.ClassCursorRow, 5);

    loading = true;
    grid.ScrollChanged(9);
    EXPECT_EQ(grid.ClassCursorRow, 5) << "nothing scrolls while the window loads";
}

// Cell 8 is (3 - 1) * 3 + 2, so row 3, column 2. The pending "Cy" is stored into student 1 before
// the cursor moves there, and ScrollValue becomes 1 + 3 - 1 = 3.
TEST_F(GridTest, ACellClickStoresThePendingEditAndMovesTheCursor)
{
    editing();
    type(QStringLiteral("Cy"));
    grid.CellClick(8); // row 3, column 2
    EXPECT_EQ(roster[1].Name, QStringLiteral("Cy"));
    EXPECT_EQ(grid.ClassCursorCol, 2);
    EXPECT_EQ(grid.ClassCursorRow, 3);
    EXPECT_TRUE(grid.CursorVisible);
    EXPECT_EQ(grid.ScrollValue, 3);

    // MessageBoxOpen makes a click do nothing, so the cursor stays on row 3.
    t->core.MessageBoxOpen = true;
    grid.CellClick(1);
    EXPECT_EQ(grid.ClassCursorRow, 3) << "ignored while a message box is open";
    t->core.MessageBoxOpen = false;

    // In browse, cell 36 is row 12, column 3. The click moves only ScrollValue to 12 and leaves
    // the cursor hidden.
    editState = 0;
    grid.CursorVisible = false;
    grid.CellClick(36);
    EXPECT_FALSE(grid.CursorVisible);
    EXPECT_EQ(grid.ScrollValue, 12) << "browse only moves the thumb";
}
