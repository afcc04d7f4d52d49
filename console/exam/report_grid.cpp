/*
 * Keeps the cells row by row in one flat vector, so cell (r, c) sits at r × columns + c; any row
 * or column out of bounds lands on a spare cell instead.
 */
#include "exam/report_grid.h"

void ReportGrid::resize(int rows, int columns)
{
    // Negative sizes clamp to 0, giving an empty grid in which every cell access goes to the
    // spare.
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    cells_.assign(size_t(rows_) * size_t(columns_), ReportCell{});
    widths_.assign(size_t(columns_), 0);
}

const ReportCell &ReportGrid::cell(int row, int column) const
{
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return outside_;
    return cells_[size_t(row) * size_t(columns_) + size_t(column)];
}

ReportCell &ReportGrid::cell(int row, int column)
{
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
        // The spare is reset before each writable stray access, so what one stray write left is
        // gone when the next one starts.
        outside_ = ReportCell{};
        return outside_;
    }
    return cells_[size_t(row) * size_t(columns_) + size_t(column)];
}

int ReportGrid::columnWidth(int column) const
{
    // Columns outside the grid read width 0, and setColumnWidth ignores them.
    return column >= 0 && column < columns_ ? widths_[size_t(column)] : 0;
}

void ReportGrid::setColumnWidth(int column, int twips)
{
    if (column >= 0 && column < columns_)
        widths_[size_t(column)] = twips;
}
