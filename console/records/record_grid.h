#pragma once

#include <QChar>
#include <QColor>
#include <QString>

#include <array>
#include <span>

class Console;

// The twelve-row grids of the bonus sheet and of the aggregation windows as
// one state machine: a page of twelve students, a floating cursor box on
// one cell, the keys that move it and page, a scroll bar over the student
// numbers and clickable cells. What differs between the grids is data (a
// GridLayout) and the table the cells show (a GridTable). The window
// forwards its keys, clicks, focus changes and scroll-bar events here and
// draws the fields below; nothing here needs a widget.
//
// Focus: the cursor box either holds the keyboard focus (CursorFocused,
// an edit is open) or the window's focus holder does. Whenever the cursor
// box gives the focus up its text goes through the table's rule (leave);
// a typed text reaches the table at a commit (a move key, a cell click, a
// scroll).

// A column head, over the row numbers (head 1) or over cell column c
// (head c + 1): left and width in pixels of the grid.
struct GridHead {
    int left;
    int width;
    const char *caption;
};

// What the Up and Down keys do: move the cursor a row (paging at the page
// edges), or page one student with the cursor on row 1.
enum class GridUpDown { MoveRow, ScrollPage };
// What Enter and Tab do: the next column (then the next row), Enter the
// next row (Tab nothing), or nothing.
enum class GridEnterTab { NextColumn, EnterNextRow, None };

struct GridLayout {
    std::span<const GridHead> heads;
    int firstEditColumn; // the cell columns the cursor can reach
    int lastEditColumn;
    bool cursorShown;    // the cursor box shows (and can be typed into)
    GridUpDown upDown;
    GridEnterTab enterTab;
    bool leftRight;      // Left and Right move through the columns
    int cellColumns() const { return int(heads.size()) - 1; }
};

// The table under a grid, by student number and cell column (1 the name).
class GridTable {
public:
    virtual ~GridTable() = default;
    virtual int &topRow() = 0;
    virtual QString cellText(int student, int column) const = 0;
    // The cell's back colour; invalid for white.
    virtual QColor cellBack(int student, int column) const = 0;
    virtual bool rightAligned(int column) const { return column > 1; }
    virtual QString cursorText(int student, int column) const = 0;
    virtual void store(int student, int column, const QString &text) = 0;
    // Whether a typed character starts an edit of the column, and whether
    // the cursor box takes a character typed into its text.
    virtual bool editStartKey(int column, QChar key) const = 0;
    virtual bool cursorKey(int column, const QString &text, QChar key) const = 0;
    // The cursor box gives up the focus: its text as the column's rule
    // makes it (stored at once where the rule says so).
    virtual QString leave(int student, int column, const QString &text) = 0;
};

class RecordGrid {
public:
    static constexpr int Rows = 12;
    static constexpr int PageStep = 10;
    static constexpr int MaxCells = Rows * 5;

    RecordGrid(Console &console, const GridLayout &layout, GridTable &table);

    const GridLayout &layout() const { return layout_; }
    int topRow() const { return table_.topRow(); }
    int seatCount() const;
    int lastTopRow() const { return seatCount() - (Rows - 1); }
    int studentOfRow(int row) const { return topRow() + row - 1; }

    // What the window shows.
    int CursorColumn = 1;
    int CursorRow = 1;
    int LastScrollValue = 0;
    int ScrollValue = 1; // the scroll bar: the cursor's student
    bool CursorVisible = false;
    QString CursorText;
    bool EditMark = false; // an edit is open in the cursor box
    bool CursorFocused = false;
    struct Cell {
        QString text;
        QColor back;
    };
    std::array<Cell, MaxCells + 1> Cells{}; // cell (r, c) = (r - 1) * columns + c
    std::array<QString, Rows + 1> RowNumbers{};

    // The grid's operations.
    void ShowRows(int top);
    void PlaceCursor(int column, int row);
    void LoadCursorText();
    // The start of a window: the first page, the cursor on its start cell.
    void Reset(int startColumn);
    void SetScrollValue(int value);

    // Events. KeyDown returns true when the grid handled the key (the
    // cursor box must not see it); KeyPress, for a character typed into the
    // window, starts an edit where the table allows one.
    bool KeyDown(int qtKey, bool ctrlOnly);
    void KeyPress(QChar key);
    // A character typed into the open cursor box: whether it is taken.
    bool CursorKeyTaken(QChar key) const;
    // A key typed at the end of the cursor box's text (tests).
    bool TypeIntoCursor(QChar key);
    void CellClick(int cell);
    void ScrollDragged(int value);
    void ScrollChanged(int value);
    void CursorGotFocus();
    void FocusToTempText();
    // An open edit is stored as it stands.
    void CommitPendingEdit();

private:
    void storeCursorText();
    void showCell(int column, int row);
    void showRow(int row);
    void afterMove();
    bool moveKey(int qtKey, bool ctrlOnly);
    void nextRow();
    void previousRow();

    Console &console_;
    const GridLayout &layout_;
    GridTable &table_;
};
