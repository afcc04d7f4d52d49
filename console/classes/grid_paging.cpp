/*
 * Gives the grids' rule for keys that commit an edit and maps a scroll-bar value to a page top and
 * cursor row.
 */
#include "classes/grid_paging.h"

#include <Qt>

bool IsGridCommitKey(int key, bool ctrlOnly)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    case Qt::Key_Home:
    case Qt::Key_End: return ctrlOnly;
    default: return false;
    }
}

GridScroll ScrollBarPage(int value, int top, int cursorRow, int lastScrollValue, int rows, int lastTop)
{
    // Example with 12 rows and top 5: value 10 gives {5, 6}; value 4 after 5, with the cursor on
    // row 1, gives {4, 1}.
    if (value >= top && value <= top + rows - 1)
        return {top, value - top + 1};
    if (value >= lastTop)
        return {lastTop, value - lastTop + 1};
    if (lastScrollValue == value + 1 && cursorRow == 1)
        return {top - 1, cursorRow};
    if (lastScrollValue + 1 == value && cursorRow == rows)
        return {top + 1, cursorRow};
    return {value, 1};
}
