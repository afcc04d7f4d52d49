// The workbook writer: a module of its own (libvoqsheet.so), loaded by
// SheetWorkbook::save at the first workbook saved, so that libxlsxwriter and
// what it brings (zip, crypto) stay out of every start. It writes a book's
// sheets through libxlsxwriter, formats made once per distinct look.
#include "platform/spreadsheet.h"
#include "platform/workbook_module.h"

#include <xlsxwriter.h>

#include <vector>

namespace {

// QColor::rgb() gives 0xAARRGGBB, and the mask drops the alpha byte: opaque red 0xFFFF0000 becomes
// 0xFF0000, so any transparency is lost.
lxw_color_t lxwColor(const QColor &color)
{
    return lxw_color_t(color.rgb() & 0xFFFFFF);
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

uint8_t lxwAlign(SheetAlign align)
{
    switch (align) {
    case SheetAlign::Left: return LXW_ALIGN_LEFT;
    case SheetAlign::Center: return LXW_ALIGN_CENTER;
    case SheetAlign::General: break;
    }
    return LXW_ALIGN_NONE;
}

// One workbook being written: formats are made once per distinct look.
class BookWriter {
public:
    // path_ is declared before book_, so its bytes exist when workbook_new reads them. A null book
    // is recorded as the error, and VoqWriteWorkbook then writes no sheet.
    explicit BookWriter(const QString &path) : path_(utf8(path)), book_(workbook_new(path_.constData()))
    {
        if (!book_)
            fail(QStringLiteral("cannot create the workbook"));
    }
    ~BookWriter()
    {
        // Closing writes the file; a writer left unfinished only frees.
        if (book_)
            workbook_close(book_);
    }
    BookWriter(const BookWriter &) = delete;
    BookWriter &operator=(const BookWriter &) = delete;

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // A cell with a number is written as a number even if it also has text, and a non-empty text
    // becomes a string. An empty cell is written only as a blank carrying a format, so unstyled
    // empty cells leave nothing in the file.
    void worksheet(const SheetWorksheet &sheet)
    {
        lxw_worksheet *ws = workbook_add_worksheet(book_, utf8(sheet.name()).constData());
        if (!ws) {
            fail(QStringLiteral("cannot add the worksheet %1").arg(sheet.name()));
            return;
        }
        if (sheet.outOfRange()) {
            fail(QStringLiteral("a cell of the worksheet %1 lies outside it").arg(sheet.name()));
            return;
        }
        // Column numbers count from 1, so column 1 becomes libxlsxwriter's column 0; the null
        // format keeps the column's default look.
        for (const auto &[column, width] : sheet.columnWidths())
            check(worksheet_set_column(ws, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr));
        // Row by row, as the spreadsheet lists them (shared texts and
        // formats are numbered in the order met).
        const std::vector<std::vector<SheetWorksheet::Cell>> &rows = sheet.rows();
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const SheetWorksheet::Cell &cell = rows[r][c];
                const lxw_row_t row = lxw_row_t(r);
                const lxw_col_t col = lxw_col_t(c);
                lxw_format *format = formatOf(cell.style);
                if (cell.number)
                    check(worksheet_write_number(ws, row, col, *cell.number, format));
                else if (cell.text && !cell.text->isEmpty())
                    check(worksheet_write_string(ws, row, col, utf8(*cell.text).constData(), format));
                else if (format)
                    check(worksheet_write_blank(ws, row, col, format));
            }
        }
    }

    // A pie gets one series whose categories and values are the label and value columns over the
    // row range. A column chart gets one series per row, named from that row's label cell, so each
    // row is its own bar with its own fill.
    void chartSheet(const SheetChartSheet &sheet)
    {
        lxw_chartsheet *cs = workbook_add_chartsheet(book_, utf8(sheet.name).constData());
        if (cs && !sheet.chart)
            return;
        const SheetChart &spec = *sheet.chart;
        const bool pie = spec.kind == SheetChart::Kind::Pie;
        lxw_chart *chart = cs ? workbook_add_chart(book_, pie ? LXW_CHART_PIE : LXW_CHART_COLUMN) : nullptr;
        if (!chart) {
            fail(QStringLiteral("cannot add the chart sheet %1").arg(sheet.name));
            return;
        }
        const QByteArray data = utf8(ValidSheetName(spec.dataSheet));
        // The spec counts from 1: firstRow 2 and lastRow 6 become rows 1 to 5, which is five
        // points for setPointFills.
        const auto first = lxw_row_t(spec.firstRow - 1), last = lxw_row_t(spec.lastRow - 1);
        const auto labels = lxw_col_t(spec.labelColumn - 1), values = lxw_col_t(spec.valueColumn - 1);
        if (pie) {
            lxw_chart_series *series = chart_add_series(chart, nullptr, nullptr);
            chart_series_set_categories(series, data.constData(), first, labels, last, labels);
            chart_series_set_values(series, data.constData(), first, values, last, values);
            setPointFills(series, spec.fills, spec.outline, int(last - first) + 1);
            if (spec.plotAreaPlain) {
                lxw_chart_line noLine{};
                noLine.none = 1;
                lxw_chart_fill noFill{};
                noFill.none = 1;
                chart_plotarea_set_line(chart, &noLine);
                chart_plotarea_set_fill(chart, &noFill);
            }
        } else {
            for (lxw_row_t row = first; row <= last; ++row) {
                lxw_chart_series *series = chart_add_series(chart, nullptr, nullptr);
                chart_series_set_values(series, data.constData(), row, values, row, values);
                chart_series_set_name_range(series, data.constData(), row, labels);
                // i is the row's place in the range, so the first row takes fills[0]. Rows past
                // the end of fills, or with an invalid color, keep the default fill.
                const size_t i = row - first;
                if (i < spec.fills.size() && spec.fills[i].isValid()) {
                    lxw_chart_fill fill{};
                    fill.color = lxwColor(spec.fills[i]);
                    chart_series_set_fill(series, &fill);
                }
                if (spec.outline.isValid()) {
                    lxw_chart_line line{};
                    line.color = lxwColor(spec.outline);
                    chart_series_set_line(series, &line);
                }
            }
            valueAxis(chart, spec);
        }
        if (!spec.title.isEmpty()) {
            chart_title_set_name(chart, utf8(spec.title).constData());
            lxw_chart_font font{};
            font.size = spec.titleSize;
            chart_title_set_name_font(chart, &font);
        }
        check(chartsheet_set_chart(cs, chart));
    }

    // Nulls book_ so the destructor does not close the book again; a failing close becomes the
    // error unless an earlier one is already kept.
    void close()
    {
        if (!book_)
            return;
        const lxw_error result = workbook_close(book_);
        book_ = nullptr;
        if (result != LXW_NO_ERROR)
            fail(QString::fromUtf8(lxw_strerror(result)));
    }

private:
    // Only the first failure is kept, so the reason names the step that broke first.
    void fail(const QString &reason)
    {
        if (error_.isEmpty())
            error_ = reason;
    }
    void check(lxw_error result)
    {
        if (result != LXW_NO_ERROR)
            fail(QString::fromUtf8(lxw_strerror(result)));
    }

    // The default style gives null, which leaves libxlsxwriter's default format on the cell. Any
    // other style reuses an equal style's format or makes one workbook-owned format, so each
    // distinct look yields a single format however many cells share it.
    lxw_format *formatOf(const SheetCellStyle &style)
    {
        if (style.isDefault())
            return nullptr;
        // A book has a few looks: the last one met is the likeliest.
        for (auto found = formats_.rbegin(); found != formats_.rend(); ++found)
            if (found->first == style)
                return found->second;
        lxw_format *format = workbook_add_format(book_);
        // A background color shows only under a fill pattern, so the solid pattern is set with it.
        if (style.fill.isValid()) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, lxwColor(style.fill));
        }
        if (style.align != SheetAlign::General)
            format_set_align(format, lxwAlign(style.align));
        if (!style.fontName.isEmpty())
            format_set_font_name(format, utf8(style.fontName).constData());
        if (!style.numberFormat.isEmpty())
            format_set_num_format(format, utf8(style.numberFormat).constData());
        formats_.emplace_back(style, format);
        return format;
    }

    // With 5 points and 3 fills and no outline, n = 3; with an outline, n = 5, and points 4 and 5
    // carry only the line.
    static void setPointFills(lxw_chart_series *series, const std::vector<QColor> &fills, const QColor &outline,
                              int points)
    {
        const int n = outline.isValid() ? points : std::min(points, int(fills.size()));
        // fill and point are sized once and never grow, so the addresses stored in point and list
        // stay valid through the call at the end.
        std::vector<lxw_chart_fill> fill(size_t(std::max(n, 0)));
        std::vector<lxw_chart_point> point(fill.size());
        lxw_chart_line line{};
        line.color = outline.isValid() ? lxwColor(outline) : 0;
        std::vector<lxw_chart_point *> list;
        for (int i = 0; i < n; ++i) {
            if (size_t(i) < fills.size() && fills[size_t(i)].isValid()) {
                fill[size_t(i)].color = lxwColor(fills[size_t(i)]);
                point[size_t(i)].fill = &fill[size_t(i)];
            }
            if (outline.isValid())
                point[size_t(i)].line = &line;
            list.push_back(&point[size_t(i)]);
        }
        if (list.empty())
            return;
        // libxlsxwriter takes the point list as a null-terminated array.
        list.push_back(nullptr);
        chart_series_set_points(series, list.data());
    }

    void valueAxis(lxw_chart *chart, const SheetChart &spec)
    {
        lxw_chart_axis *axis = chart->y_axis;
        if (spec.valueMajorUnit)
            chart_axis_set_major_unit(axis, *spec.valueMajorUnit);
        if (spec.valueMin)
            chart_axis_set_min(axis, *spec.valueMin);
        if (spec.valueMax)
            chart_axis_set_max(axis, *spec.valueMax);
        if (!spec.valueAxisTitle.isEmpty()) {
            chart_axis_set_name(axis, utf8(spec.valueAxisTitle).constData());
            lxw_chart_font font{};
            font.size = spec.valueAxisTitleSize;
            chart_axis_set_name_font(axis, &font);
        }
        if (!spec.valueAxisNumberFormat.isEmpty())
            chart_axis_set_num_format(axis, utf8(spec.valueAxisNumberFormat).constData());
        if (spec.categoryAxisOff)
            chart_axis_off(chart->x_axis);
        if (spec.overlap)
            chart_set_series_overlap(chart, int8_t(*spec.overlap));
    }

    QByteArray path_;
    lxw_workbook *book_ = nullptr;
    std::vector<std::pair<SheetCellStyle, lxw_format *>> formats_;
    QString error_;
};

} // namespace

// Exported with C linkage and default visibility so the loading code can find it by its plain
// name. Each sheet is written as a worksheet when it has one and otherwise as a chart sheet,
// stopping at the first failure.
extern "C" __attribute__((visibility("default"))) bool VoqWriteWorkbook(const SheetWorkbook &book, const QString &path,
                                                                      QString *error)
{
    BookWriter writer(path);
    for (const SheetWorkbook::Sheet &s : book.sheets()) {
        if (!writer.ok())
            break;
        if (s.worksheet)
            writer.worksheet(*s.worksheet);
        else
            writer.chartSheet(*s.chartSheet);
    }
    // After a failure, close() is skipped and the destructor closes the book instead; the error
    // already kept is the one returned.
    if (writer.ok())
        writer.close();
    if (error)
        *error = writer.error();
    // Checked after close(), so a failure writing the file also returns false.
    return writer.ok();
}
