#pragma once

// What the twelve-row grids of the class windows (the class roster, the
// bonus sheet, the aggregations) share about their keys and scroll bar.

// The keys that store a pending edit of the cursor box before they move the
// cursor: Enter, Tab, Up, Down, Page Up, Page Down, Ctrl+Home, Ctrl+End.
bool IsGridCommitKey(int qtKey, bool ctrlOnly);

// Where the page and the cursor row go when the scroll bar (whose value is
// the cursor's student) changes to value: on the page the cursor moves; a
// step just past an edge moves the page one student with the cursor; near
// the end the last page shows; any other value becomes the first row.
struct GridScroll {
    int top;
    int cursorRow;
};
GridScroll ScrollBarPage(int value, int top, int cursorRow, int lastScrollValue, int rows, int lastTop);
