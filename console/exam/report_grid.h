#pragma once

#include <QColor>
#include <QString>

#include <vector>

// The grid of the score sheet and of the team scores as logic fills it:
// row 0 holds the headings, every cell its text, back colour and
// alignment, every column its width in twips. The windows show it as it
// stands and the exports read it, cell texts and colours included.
struct ReportCell {
    enum class Align { Center, Left };
    QString text;
    QColor back; // invalid: the grid's own colour
    Align align = Align::Center;
};

class ReportGrid {
public:
    ReportGrid() = default;
    ReportGrid(int rows, int columns) { resize(rows, columns); }

    void resize(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    // Cells outside the grid read as an empty cell; writing there is ignored.
    const ReportCell &cell(int row, int column) const;
    ReportCell &cell(int row, int column);
    QString text(int row, int column) const { return cell(row, column).text; }

    int columnWidth(int column) const;
    void setColumnWidth(int column, int twips);

    int fontSize = 9;
    int rowHeight = 300; // twips, every row
    // The current cell after a fill.
    int currentRow = 0;
    int currentColumn = 0;

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<ReportCell> cells_;
    std::vector<int> widths_;
    ReportCell outside_;
};
