#pragma once

#include "core/class_roster.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>

class Console;

// The roster grid of the class roster window as a state machine: twelve
// students at a time in three columns (name, note, seat code), one floating
// cursor box to type into, a scroll bar over the student numbers. The
// window forwards its keys, clicks, focus changes and scroll-bar events
// here and draws the fields below; nothing here needs a widget.
//
// Focus: the cursor box either holds the keyboard focus (cursorFocused) or
// the window's focus holder does. Whenever the cursor box gives the focus
// up its text is checked (names and notes are trimmed, seat codes must name
// a seat); the outcome is CellValueAccepted. A typed text reaches the roster
// only at a commit (a move key, a cell click, a scroll, the window's Save).
class RosterGrid {
public:
    static constexpr int Rows = 12;
    static constexpr int Columns = 3;
    static constexpr int PageStep = 10;

    // editState is the window's RosterEditState (0 browse, 1 new, 3 modify,
    // 4 imported), loading its flag of the first activation.
    RosterGrid(Console &console, Roster &roster, const quint8 &editState, const bool &loading);

    // What the window shows.
    int ClassGridTopRow = 1; // student in grid row 1
    int ClassCursorCol = 1;  // 1 to 3
    int ClassCursorRow = 1;  // 1 to 12
    int LastScrollValue = 0;
    int ScrollValue = 1;     // the scroll bar's value: the cursor row's student
    bool CursorVisible = false;
    QString CursorText;
    bool EditMark = false;   // the cursor box took the focus for an edit not stored yet
    bool CursorFocused = false;
    std::array<QString, Rows * Columns + 1> Cells{}; // cell (r, c) = (r - 1) * 3 + c
    std::array<QString, Rows + 1> RowNumbers{};

    int seatCount() const;
    bool editing() const;
    int lastTopRow() const { return seatCount() - (Rows - 1); }

    // Operations of the window.
    void ShowClassGridRows(int top);
    void ClearClassGridCells();
    void SetClassGridCell(int col, int row, const QString &text);
    void StoreClassCell(int col, int row, const QString &text);
    void RestoreCursorText(int col, int row);
    void PlaceClassGridCursor(int col, int row);
    void HideCursor();
    // Stores a pending edit after its check.
    void CommitPendingEdit();
    // The window's Cancel: a pending edit is dropped.
    void DropPendingEdit() { EditMark = false; }
    // Sets the scroll bar as the program does (no scroll event follows).
    void SetScrollValue(int value);

    // Whether a typed character may start an edit in a grid column.
    static bool IsEditStartKey(int col, QChar key);
    // The typing rule of the cursor box: the character to insert for a key
    // typed into a text of textLength characters, or nothing (dropped).
    static std::optional<QChar> CursorKeyFilter(int col, int textLength, QChar key);

    // Events. KeyDown returns true when the grid handled the key (the cursor
    // box must not see it); KeyPress, for a character key of the window,
    // returns true when the key started an edit or was swallowed, false when
    // it belongs to the cursor box.
    bool KeyDown(int qtKey, bool ctrlOnly);
    bool KeyPress(QChar key);
    // A key typed into the cursor box at its end (tests and key simulation).
    bool TypeIntoCursor(QChar key);
    void CellClick(int cell);
    void HeaderClick() { FocusToTempText(); }
    void ScrollDragged(int value);
    void ScrollChanged(int value);

    // Focus changes: the cursor box got the focus (a click into it, or an
    // edit started), or the focus went to the window's focus holder.
    void CursorGotFocus();
    void FocusToTempText();

private:
    void checkLeavingCursor();
    // The cursor box's text into the roster and its cell.
    void storeCursorText();
    void afterMove();
    void moveKey(int qtKey, bool ctrlOnly);
    int student(int row) const { return ClassGridTopRow + row - 1; }
    QString &field(int col, int row);

    Console &console_;
    Roster &roster_;
    const quint8 &editState_;
    const bool &loading_;
};
