/*
 * Keeps the state of the roster grid: a page of twelve students in three columns, a cursor box and
 * a scroll bar. Key, click and scroll events move the cursor and the page top, and
 * ShowClassGridRows copies the page's roster fields into Cells and RowNumbers. Typed text lives in
 * CursorText, is checked when the box loses focus, and reaches both the roster and its cell
 * through storeCursorText at a commit. The edit state and loading flag are read through references
 * to the window's fields, so their changes are seen at once.
 */
#include "classes/roster_grid.h"

#include "classes/class_state.h"
#include "classes/grid_paging.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/message_box.h"
#include "core/text_variables.h"
#include "seatmap/check_seat_code.h"

#include <Qt>

namespace {

bool isDigit(QChar c, char from = '0')
{
    return c >= QLatin1Char(from) && c <= u'9';
}

bool isLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool isMoveKey(int key, bool ctrlOnly)
{
    return IsGridCommitKey(key, ctrlOnly) || key == Qt::Key_Left || key == Qt::Key_Right;
}

} // namespace

RosterGrid::RosterGrid(Console &console, Roster &roster, const quint8 &editState, const bool &loading)
    : console_(console), roster_(roster), editState_(editState), loading_(loading)
{
}

int RosterGrid::seatCount() const
{
    // Never below Rows, so lastTopRow is at least 1: SeatCount 30 gives 19 (students 19 to 30 on
    // the last page); SeatCount 5 gives 1, and the page still shows twelve rows.
    return qBound(Rows, console_.core.SeatCount, MaxSeats);
}

bool RosterGrid::editing() const
{
    return editState_ == 1 || editState_ == 3 || editState_ == 4;
}

QString &RosterGrid::field(int col, int row)
{
    // The clamp keeps the reference inside the roster when a row lies past MaxSeats; column 1 is
    // the name, 2 the note, any other the seat code.
    StudentRow &s = roster_[qBound(1, student(row), MaxSeats)];
    return col == 1 ? s.Name : col == 2 ? s.Note : s.Locate;
}

void RosterGrid::ShowClassGridRows(int top)
{
    ClassGridTopRow = qBound(1, top, lastTopRow());
    for (int row = 1; row <= Rows; ++row) {
        // The student number right-aligned in three places plus a blank, e.g. student 7 gives "  7
        // ".
        RowNumbers[row] = QStringLiteral("%1 ").arg(student(row), 3);
        for (int col = 1; col <= Columns; ++col)
            SetClassGridCell(col, row, field(col, row));
    }
}

void RosterGrid::ClearClassGridCells()
{
    for (QString &cell : Cells)
        cell.clear();
}

void RosterGrid::SetClassGridCell(int col, int row, const QString &text)
{
    // Row 2, column 3 is index 6; index 0 is never written.
    Cells[size_t((row - 1) * Columns + col)] = text;
}

void RosterGrid::StoreClassCell(int col, int row, const QString &text)
{
    field(col, row) = text;
}

void RosterGrid::RestoreCursorText(int col, int row)
{
    CursorText = field(col, row);
}

void RosterGrid::PlaceClassGridCursor(int col, int row)
{
    ClassCursorCol = col;
    ClassCursorRow = row;
    CursorVisible = true;
    EditMark = false;
    // Placing the cursor starts without a pending edit and shows the roster's text, dropping
    // whatever was typed.
    RestoreCursorText(col, row);
}

void RosterGrid::HideCursor()
{
    FocusToTempText();
    CursorVisible = false;
}

void RosterGrid::CommitPendingEdit()
{
    if (!EditMark)
        return;
    EditMark = false;
    FocusToTempText();
    // When the check ran and rejected a seat code, CursorText was reset from the roster, so this
    // store writes the old value back.
    storeCursorText();
}

void RosterGrid::storeCursorText()
{
    StoreClassCell(ClassCursorCol, ClassCursorRow, CursorText);
    SetClassGridCell(ClassCursorCol, ClassCursorRow, CursorText);
}

void RosterGrid::SetScrollValue(int value)
{
    ScrollValue = qBound(1, value, seatCount());
    // ScrollChanged hands LastScrollValue to ScrollBarPage, so later events are measured from this
    // program-set value.
    LastScrollValue = ScrollValue;
}

bool RosterGrid::IsEditStartKey(int col, QChar key)
{
    if (key.unicode() < 32)
        return false; // control characters start nothing
    const QChar upper = key.toUpper();
    switch (col) {
    // Name column: any printable character; note: only 1 to 9; seat code: a letter after
    // uppercasing ('b' counts) or 1 to 9. A '0' starts neither.
    case 1: return true;
    case 2: return isDigit(key, '1');
    case 3: return isLetter(upper) || isDigit(upper, '1');
    default: return false;
    }
}

std::optional<QChar> RosterGrid::CursorKeyFilter(int col, int textLength, QChar key)
{
    if (key == u'\b')
        return key;
    if (key.unicode() < 32)
        return std::nullopt;
    const QChar upper = key.toUpper();
    switch (col) {
    case 1:
        // Limits count characters: 12 for names, 8 digits for notes, 5 for seat codes of letters,
        // digits and hyphens stored upper case.
        if (textLength < 12)
            return key;
        break;
    case 2:
        if (textLength < 8 && isDigit(upper))
            return upper;
        break;
    case 3:
        if (textLength < 5 && (isLetter(upper) || isDigit(upper) || upper == u'-'))
            return upper;
        break;
    default: break;
    }
    return std::nullopt;
}

void RosterGrid::CursorGotFocus()
{
    CursorFocused = true;
    // Even a click into the box counts as a pending edit.
    EditMark = true;
}

void RosterGrid::FocusToTempText()
{
    if (!CursorFocused)
        return;
    CursorFocused = false;
    checkLeavingCursor();
}

void RosterGrid::checkLeavingCursor()
{
    QString text = CursorText.trimmed();
    // Names and notes are only trimmed and always accepted; seat codes go to CheckSeatCode.
    if (ClassCursorCol != 3) {
        CursorText = text;
        console_.classes.CellValueAccepted = true;
        return;
    }
    const int result = CheckSeatCode(console_, text, false);
    if (result == SeatCodeFound) {
        CursorText = text;
        return;
    }
    const TextVariables &t = console_.texts;
    QString message;
    // A badly formed code gets the format example of the form in use; any other failure gets the
    // not-found message with the code between its two parts.
    if (result == SeatCodeBadForm)
        message = t.value(SeatCodesUseLetterForm(console_) ? "MStr_PcNoFormatExample" : "MStr_LocateFormatExample");
    else
        message = t.value("MStr_SiteLocateNoFind_1") + text + t.value("MStr_SiteLocateNoFind_2");
    ShowMessage(console_, message, 64, t.value("MStr_Message"));
    RestoreCursorText(ClassCursorCol, ClassCursorRow);
}

bool RosterGrid::KeyDown(int key, bool ctrlOnly)
{
    if (EditMark) {
        if (key == Qt::Key_Escape) {
            // Restoring before the focus leaves makes the check run on the roster's own text, not
            // the dropped one.
            RestoreCursorText(ClassCursorCol, ClassCursorRow);
            EditMark = false;
            FocusToTempText();
            return true;
        }
        if (!IsGridCommitKey(key, ctrlOnly))
            return false;
        EditMark = false;
        FocusToTempText();
        // A refused value consumes the key without storing or moving.
        if (!console_.classes.CellValueAccepted)
            return true;
        storeCursorText();
    }
    if (isMoveKey(key, ctrlOnly)) {
        moveKey(key, ctrlOnly);
        afterMove();
        return true;
    }
    // In an edit state Delete and Backspace clear the whole cell and redraw the page; otherwise
    // the key is swallowed.
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        if (editing()) {
            CursorText.clear();
            StoreClassCell(ClassCursorCol, ClassCursorRow, QString());
            ShowClassGridRows(ClassGridTopRow);
        }
        return true;
    }
    return false;
}

void RosterGrid::moveKey(int key, bool ctrlOnly)
{
    const int last = lastTopRow();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        // Commit keys step right and wrap to column 1 of the next row; from row 12 the page
        // scrolls one student if it can. Example: row 12, column 3, top 5 gives column 1, row 12,
        // top 6.
        if (++ClassCursorCol > Columns) {
            ClassCursorCol = 1;
            if (++ClassCursorRow > Rows) {
                ClassCursorRow = Rows;
                if (ClassGridTopRow < last)
                    ShowClassGridRows(ClassGridTopRow + 1);
            }
        }
        break;
    case Qt::Key_Up:
        if (CursorVisible && ClassCursorRow > 1) {
            --ClassCursorRow;
        } else if (ClassGridTopRow >= 2) {
            ClassCursorRow = 1;
            ShowClassGridRows(ClassGridTopRow - 1);
        }
        break;
    case Qt::Key_Down:
        if (CursorVisible && ClassCursorRow < Rows) {
            ++ClassCursorRow;
        } else if (ClassGridTopRow < last) {
            // A hidden cursor lands on row 1 of the scrolled page, a visible one stays on row 12.
            ClassCursorRow = CursorVisible ? Rows : 1;
            ShowClassGridRows(ClassGridTopRow + 1);
        }
        break;
    case Qt::Key_Left: ClassCursorCol = ClassCursorCol == 1 ? Columns : ClassCursorCol - 1; break;
    case Qt::Key_Right: ClassCursorCol = ClassCursorCol == Columns ? 1 : ClassCursorCol + 1; break;
    case Qt::Key_PageUp:
        if (ClassGridTopRow > 1) {
            ClassCursorRow = 1;
            // Ten students up, not above 1: top 15 goes to 5, top 3 to 1.
            ShowClassGridRows(qMax(1, ClassGridTopRow - PageStep));
        }
        break;
    case Qt::Key_PageDown:
        if (ClassGridTopRow < last) {
            ClassCursorRow = 1;
            ShowClassGridRows(qMin(last, ClassGridTopRow + PageStep));
        }
        break;
    case Qt::Key_Home:
        if (ctrlOnly) {
            ClassCursorRow = 1;
            ShowClassGridRows(1);
        }
        break;
    case Qt::Key_End:
        if (ctrlOnly) {
            ClassCursorRow = Rows;
            ShowClassGridRows(last);
        }
        break;
    default: break;
    }
}

void RosterGrid::afterMove()
{
    // The cursor box appears only in edit states; the scroll bar always follows the cursor's
    // student.
    if (editing())
        PlaceClassGridCursor(ClassCursorCol, ClassCursorRow);
    SetScrollValue(student(ClassCursorRow));
}

bool RosterGrid::KeyPress(QChar key)
{
    if (EditMark)
        return false;
    if (editing() && CursorVisible && IsEditStartKey(ClassCursorCol, key)) {
        CursorGotFocus();
        // The first character is uppercased in every column, names included.
        CursorText = QString(key.toUpper());
    }
    return true;
}

bool RosterGrid::TypeIntoCursor(QChar key)
{
    if (!EditMark) {
        KeyPress(key);
        return EditMark;
    }
    const std::optional<QChar> taken = CursorKeyFilter(ClassCursorCol, int(CursorText.size()), key);
    if (!taken)
        return false;
    if (*taken == u'\b')
        CursorText.chop(1);
    else
        CursorText += *taken;
    return true;
}

void RosterGrid::CellClick(int cell)
{
    // Clicks while a message box is open, or outside cells 1 to 36, are ignored.
    if (console_.core.MessageBoxOpen || cell < 1 || cell > Rows * Columns)
        return;
    FocusToTempText();
    if (EditMark) {
        EditMark = false;
        storeCursorText();
    }
    // Example: cell 7 gives column 1, row 3; cell 6 gives column 3, row 2.
    ClassCursorCol = cell % Columns == 0 ? Columns : cell % Columns;
    ClassCursorRow = (cell + 2) / Columns;
    if (editing())
        PlaceClassGridCursor(ClassCursorCol, ClassCursorRow);
    SetScrollValue(student(ClassCursorRow));
}

void RosterGrid::ScrollDragged(int value)
{
    if (loading_)
        return;
    ScrollValue = value;
    CommitPendingEdit();
    HideCursor();
    // The dragged-to student becomes the top row, bounded by the last page: value 25 with last top
    // 19 gives top 19.
    const int top = qMin(value, lastTopRow());
    if (top != ClassGridTopRow)
        ShowClassGridRows(top);
}

void RosterGrid::ScrollChanged(int value)
{
    if (loading_)
        return;
    ScrollValue = value;
    CommitPendingEdit();
    // The pending edit is committed first, so it lands in the old row before ScrollBarPage picks
    // the new top and cursor row.
    const GridScroll page = ScrollBarPage(value, ClassGridTopRow, ClassCursorRow, LastScrollValue, Rows, lastTopRow());
    const int top = page.top;
    ClassCursorRow = page.cursorRow;
    if (top != ClassGridTopRow)
        ShowClassGridRows(top);
    if (editing())
        PlaceClassGridCursor(ClassCursorCol, ClassCursorRow);
    LastScrollValue = value;
}
