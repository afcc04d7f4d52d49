/*
 * Drives a page of RecordGrid::Rows students over a GridTable: it fills Cells and RowNumbers from
 * the table, keeps a cursor cell with its text, and turns keys, clicks and scroll-bar values into
 * cursor moves, page changes and stores. The page's first student lives in the table (topRow), so
 * a row's student is topRow plus the row less one. An edit opens in KeyPress, passes through the
 * table's leave rule in FocusToTempText and reaches the table in storeCursorText; every move ends
 * in PlaceCursor, which reloads the cursor text from the table.
 */
#include "records/record_grid.h"

#include "classes/class_state.h"
#include "classes/grid_paging.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"

#include <Qt>

#include <algorithm>

namespace {

// True for any control character (code below 32, which takes in Return, Escape, Backspace and
// Tab), so KeyPress never opens an edit on one.
bool startsNothing(QChar key)
{
    return key == u'\r' || key == u'\n' || key == QChar(27) || key == u'\b' || key == u'\t' || key.unicode() < 32;
}

} // namespace

RecordGrid::RecordGrid(Console &console, const GridLayout &layout, GridTable &table)
    : console_(console), layout_(layout), table_(table)
{
}

int RecordGrid::seatCount() const
{
    // Never below Rows, so lastTopRow is at least 1: with 5 seats it is 1, with 40 seats it is 29.
    return std::clamp(console_.core.SeatCount, Rows, MaxSeats);
}

void RecordGrid::ShowRows(int top)
{
    // The top is clamped before anything is drawn: with 40 seats ShowRows(35) shows students 29 to
    // 40, and row 1's number reads "  29 " (three wide plus a space).
    table_.topRow() = std::clamp(top, 1, lastTopRow());
    for (int row = 1; row <= Rows; ++row) {
        RowNumbers[size_t(row)] = QStringLiteral("%1 ").arg(studentOfRow(row), 3);
        showRow(row);
    }
}

void RecordGrid::showRow(int row)
{
    for (int column = 1; column <= layout_.cellColumns(); ++column)
        showCell(column, row);
}

void RecordGrid::showCell(int column, int row)
{
    // Cells count from 1 row by row: with 3 cell columns, row 2 column 1 is cell 4, and slot 0
    // stays unused.
    Cell &cell = Cells[size_t((row - 1) * layout_.cellColumns() + column)];
    cell.text = table_.cellText(studentOfRow(row), column);
    cell.back = table_.cellBack(studentOfRow(row), column);
}

void RecordGrid::LoadCursorText()
{
    CursorText = table_.cursorText(studentOfRow(CursorRow), CursorColumn);
}

void RecordGrid::PlaceCursor(int column, int row)
{
    CursorColumn = column;
    CursorRow = row;
    CursorVisible = layout_.cursorShown;
    // Any open edit is dropped without storing; callers that must keep it commit first, as
    // CellClick and ScrollChanged do and KeyDown does before it moves.
    EditMark = false;
    LoadCursorText();
}

void RecordGrid::Reset(int startColumn)
{
    ShowRows(1);
    CursorColumn = startColumn;
    CursorRow = 1;
    LastScrollValue = 0;
    PlaceCursor(startColumn, 1);
    ScrollValue = 1;
}

void RecordGrid::SetScrollValue(int value)
{
    ScrollValue = std::clamp(value, 1, seatCount());
    LastScrollValue = ScrollValue;
}

void RecordGrid::CursorGotFocus()
{
    CursorFocused = true;
    EditMark = true;
}

void RecordGrid::FocusToTempText()
{
    if (!CursorFocused)
        return;
    CursorFocused = false;
    // The table's rule may rewrite the text (and store it at once); the row is redrawn so its
    // cells show what the rule left.
    CursorText = table_.leave(studentOfRow(CursorRow), CursorColumn, CursorText);
    console_.classes.CellValueAccepted = true;
    showRow(CursorRow);
}

void RecordGrid::storeCursorText()
{
    table_.store(studentOfRow(CursorRow), CursorColumn, CursorText);
    showRow(CursorRow);
}

void RecordGrid::CommitPendingEdit()
{
    FocusToTempText();
    if (!EditMark)
        return;
    EditMark = false;
    storeCursorText();
}

bool RecordGrid::KeyDown(int key, bool ctrlOnly)
{
    // Nothing moves under an import or export that is running.
    if (console_.runtime.ExportBusy)
        return true;
    if (EditMark) {
        // Escape throws the typed text away: the table's text is reloaded before the focus leaves,
        // so leave sees the stored value.
        if (key == Qt::Key_Escape) {
            LoadCursorText();
            EditMark = false;
            FocusToTempText();
            return true;
        }
        if (!IsGridCommitKey(key, ctrlOnly))
            return false;
        EditMark = false;
        FocusToTempText();
        if (!console_.classes.CellValueAccepted)
            return true;
        // A commit key stores the edit and then falls through, so Enter both stores and moves the
        // cursor.
        storeCursorText();
    }
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        CursorText.clear();
        table_.store(studentOfRow(CursorRow), CursorColumn, QString());
        ShowRows(topRow());
        return true;
    }
    if (!moveKey(key, ctrlOnly))
        return IsGridCommitKey(key, ctrlOnly) || key == Qt::Key_Left || key == Qt::Key_Right;
    afterMove();
    return true;
}

void RecordGrid::nextRow()
{
    // At the bottom row the cursor stays on row 12 and the page moves one student, unless the last
    // student is already shown.
    if (++CursorRow > Rows) {
        CursorRow = Rows;
        if (topRow() < lastTopRow())
            ShowRows(topRow() + 1);
    }
}

void RecordGrid::previousRow()
{
    if (--CursorRow < 1) {
        CursorRow = 1;
        if (topRow() >= 2)
            ShowRows(topRow() - 1);
    }
}

bool RecordGrid::moveKey(int key, bool ctrlOnly)
{
    const int last = lastTopRow();
    const int first = layout_.firstEditColumn;
    const int lastColumn = layout_.lastEditColumn;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        if (layout_.enterTab == GridEnterTab::NextColumn) {
            if (++CursorColumn > lastColumn) {
                CursorColumn = first;
                nextRow();
            }
            return true;
        }
        if (layout_.enterTab == GridEnterTab::EnterNextRow && key != Qt::Key_Tab) {
            nextRow();
            return true;
        }
        return false;
    case Qt::Key_Up:
        if (layout_.upDown == GridUpDown::MoveRow) {
            previousRow();
        } else if (topRow() >= 2) {
            CursorRow = 1;
            ShowRows(topRow() - 1);
        }
        return true;
    case Qt::Key_Down:
        if (layout_.upDown == GridUpDown::MoveRow) {
            nextRow();
        } else if (topRow() < last) {
            CursorRow = 1;
            ShowRows(topRow() + 1);
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!layout_.leftRight)
            return false;
        if (key == Qt::Key_Left)
            CursorColumn = CursorColumn <= first ? lastColumn : CursorColumn - 1;
        else
            CursorColumn = CursorColumn >= lastColumn ? first : CursorColumn + 1;
        return true;
    case Qt::Key_PageUp:
        if (topRow() > 1) {
            CursorRow = 1;
            // Paging moves PageStep students but stops at the first and last pages: with top 25
            // and last top 29, PageDown shows 29.
            ShowRows(std::max(1, topRow() - PageStep));
        }
        return true;
    case Qt::Key_PageDown:
        if (topRow() < last) {
            CursorRow = 1;
            ShowRows(std::min(last, topRow() + PageStep));
        }
        return true;
    case Qt::Key_Home:
        // Home and End act only with Control alone; plain Home and End return false.
        if (!ctrlOnly)
            return false;
        CursorRow = 1;
        ShowRows(1);
        return true;
    case Qt::Key_End:
        if (!ctrlOnly)
            return false;
        CursorRow = Rows;
        ShowRows(last);
        return true;
    default: return false;
    }
}

void RecordGrid::afterMove()
{
    PlaceCursor(CursorColumn, CursorRow);
    SetScrollValue(studentOfRow(CursorRow));
}

void RecordGrid::KeyPress(QChar key)
{
    if (EditMark || console_.runtime.ExportBusy || !CursorVisible || startsNothing(key)
        || !table_.editStartKey(CursorColumn, key))
        return;
    CursorGotFocus();
    CursorText = QString(key.toUpper());
}

bool RecordGrid::CursorKeyTaken(QChar key) const
{
    return key == u'\b' || table_.cursorKey(CursorColumn, CursorText, key);
}

bool RecordGrid::TypeIntoCursor(QChar key)
{
    if (!EditMark) {
        KeyPress(key);
        return EditMark;
    }
    if (!CursorKeyTaken(key))
        return false;
    if (key == u'\b')
        CursorText.chop(1);
    else
        CursorText += key;
    return true;
}

void RecordGrid::CellClick(int cell)
{
    const int columns = layout_.cellColumns();
    if (console_.core.MessageBoxOpen || cell < 1 || cell > Rows * columns)
        return;
    // The pending edit is committed before the click is checked, so a click on a column the cursor
    // cannot reach still commits it.
    CommitPendingEdit();
    // Cell numbers run row by row from 1: with 4 cell columns, cell 8 is column 4 of row 2 and
    // cell 9 is column 1 of row 3.
    const int column = cell % columns == 0 ? columns : cell % columns;
    const int row = (cell + columns - 1) / columns;
    if (column < layout_.firstEditColumn || column > layout_.lastEditColumn)
        return;
    PlaceCursor(column, row);
    SetScrollValue(studentOfRow(row));
}

void RecordGrid::ScrollDragged(int value)
{
    ScrollValue = value;
    CommitPendingEdit();
    // The cursor box hides while the bar is dragged; a later ScrollChanged shows it again through
    // PlaceCursor.
    CursorVisible = false;
    const int top = std::min(value, lastTopRow());
    if (top != topRow())
        ShowRows(top);
}

void RecordGrid::ScrollChanged(int value)
{
    ScrollValue = value;
    CommitPendingEdit();
    // ScrollBarPage picks the page and the cursor row from the new and the last value; the cursor
    // keeps its column.
    const GridScroll page = ScrollBarPage(value, topRow(), CursorRow, LastScrollValue, Rows, lastTopRow());
    const int top = page.top;
    CursorRow = page.cursorRow;
    if (top != topRow())
        ShowRows(top);
    PlaceCursor(CursorColumn, CursorRow);
    LastScrollValue = value;
}
