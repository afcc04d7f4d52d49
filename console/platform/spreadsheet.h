#pragma once

#include <QColor>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Spreadsheet workbooks as the exports build them: worksheets whose cells
// are given by row and column (1-based) with their value and look, and
// chart sheets with one column or pie chart over a block of a worksheet.
// The book is kept in memory (a row of cells per sheet row, so that a cell
// is found by its place) and written as an .xlsx file whole at the end, so
// cells can be filled and formatted in any order, and a failed save leaves
// whatever file was at the target before.

// A sheet name as the spreadsheet takes it: no []:*?/\ (each becomes a
// blank), no apostrophe at either end, at most 31 characters, "Sheet" for a
// blank one.
QString ValidSheetName(QString name);

// The spreadsheet's default 56-colour palette by index (1 to 56); an
// invalid colour for any other index.
QColor SheetPaletteColor(int index);

enum class SheetAlign { General, Left, Center };

// The look of a cell; unset parts keep the spreadsheet's default.
struct SheetCellStyle {
    QColor fill;          // solid interior colour; invalid: none
    SheetAlign align = SheetAlign::General;
    QString fontName;     // empty: the default font
    QString numberFormat; // empty: General

    bool operator==(const SheetCellStyle &other) const;
    // No look of its own: the spreadsheet's default.
    bool isDefault() const;
};

class SheetWorksheet {
public:
    explicit SheetWorksheet(QString name) : name_(std::move(name)) {}

    const QString &name() const { return name_; }

    // A text cell (kept as text, however it reads).
    void setText(int row, int column, const QString &text);
    void setNumber(int row, int column, double value);
    // What a typed entry becomes: a plain decimal number (blanks around it
    // allowed) is a number, anything else text; blank text leaves the cell
    // without a value.
    void setValue(int row, int column, const QString &text);

    // Look of one cell or of the block from (row1, column1) to (row2,
    // column2); empty cells of a block take it too.
    void setFill(int row1, int column1, int row2, int column2, const QColor &color);
    void setAlign(int row1, int column1, int row2, int column2, SheetAlign align);
    void setFontName(int row1, int column1, int row2, int column2, const QString &name);
    void setNumberFormat(int row, int column, const QString &format);
    // Width in the spreadsheet's character units.
    void setColumnWidth(int column, double width);

    struct Cell {
        std::optional<QString> text;
        std::optional<double> number;
        SheetCellStyle style;
    };
    // Cells by row and column: rows()[row - 1][column - 1]; a row holds
    // cells up to its last one given.
    const std::vector<std::vector<Cell>> &rows() const { return rows_; }
    const std::map<int, double> &columnWidths() const { return widths_; }
    // A cell was given outside the sheet (row or column below 1 or beyond
    // the spreadsheet's last): the book cannot be written.
    bool outOfRange() const { return outOfRange_; }

private:
    Cell &cell(int row, int column);
    template <typename F>
    void forBlock(int row1, int column1, int row2, int column2, F f);

    QString name_;
    std::vector<std::vector<Cell>> rows_;
    std::map<int, double> widths_;
    bool outOfRange_ = false;
    Cell outside_;
};

// One chart on a chart sheet, over rows firstRow..lastRow of a worksheet:
// the labels in labelColumn, the values in valueColumn.
struct SheetChart {
    enum class Kind { Column, Pie };
    Kind kind = Kind::Column;
    QString dataSheet;
    int firstRow = 1, lastRow = 1;
    int labelColumn = 1, valueColumn = 2;
    // Column chart: one series per data row (named by its label), each of
    // one value. Pie: one series, one slice per data row.
    // Fill of series i (column) or slice i (pie), from 1; an invalid
    // colour (or none given) keeps the spreadsheet's own.
    std::vector<QColor> fills;
    // Outline of every series (column) or slice (pie) when valid, so that
    // a fill as light as the plot still shows.
    QColor outline;

    QString title;
    double titleSize = 0;

    // Column chart only.
    QString valueAxisTitle;
    double valueAxisTitleSize = 0;
    std::optional<double> valueMin, valueMax, valueMajorUnit;
    QString valueAxisNumberFormat;
    bool categoryAxisOff = false;
    std::optional<int> overlap;

    // Pie only: no border and no fill of the plot area.
    bool plotAreaPlain = false;
};

// A chart sheet; without a chart it stays empty.
struct SheetChartSheet {
    QString name;
    std::optional<SheetChart> chart;
};

class SheetWorkbook {
public:
    // The sheet takes the name as the spreadsheet accepts it: characters
    // it refuses become blanks, at most 31 characters, "Sheet" for a blank
    // one, and a name already in the book (in any case) gets " (2)", " (3)"
    // and so on. The sheet's name() is that final name.
    SheetWorksheet &addWorksheet(const QString &name);
    SheetChartSheet &addChartSheet(const QString &name);

    // Writes the book to path: written under the temporary name of an
    // atomic write beside it and then put in place whole, so a failure at
    // any step leaves the previous file. A read-only file at path is not
    // replaced. False with a reason in error when it could not be written.
    bool save(const QString &path, QString *error = nullptr) const;

    // Sheet names in the book's order (chart sheets where they were added).
    QStringList sheetNames() const;

    // In the order added; exactly one of each pair is set.
    struct Sheet {
        std::unique_ptr<SheetWorksheet> worksheet;
        std::unique_ptr<SheetChartSheet> chartSheet;
    };
    const std::vector<Sheet> &sheets() const { return sheets_; }

private:
    std::vector<Sheet> sheets_;

    QString uniqueSheetName(const QString &wanted) const;
};

inline constexpr const char *SheetScratchPrefix = "voq-sheet-";
// Removes the scratch folders "<temp>/voq-sheet-<pid>-XXXXXX" in which
// consoles before this one built their workbooks, of consoles killed while
// they saved; the number removed.
int RemoveStaleSheetScratch();
