#include "platform/spreadsheet.h"

#include "platform/atomic_temp_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringView>
#include <QStringList>

#include <xlsxwriter.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace {

// The spreadsheet's default colour palette, indices 1 to 56, as RGB.
constexpr std::array<unsigned, 56> DefaultPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, // 1-8
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, // 9-16
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, // 17-24
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, // 25-32
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, // 33-40
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, // 41-48
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333, // 49-56
};

// The largest row and column a sheet holds.
constexpr int LastRow = 1048576;
constexpr int LastColumn = 16384;

// A plain decimal number as a typed entry gives one: sign, digits, an
// optional fraction, blanks (ASCII white space) around.
bool isPlainNumber(QStringView text)
{
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
    };
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && blank(text[i]))
        ++i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const qsizetype whole = i;
    while (i < n && digit(text[i]))
        ++i;
    if (i > whole) {
        if (i < n && text[i] == u'.')
            ++i;
        while (i < n && digit(text[i]))
            ++i;
    } else {
        if (i >= n || text[i] != u'.')
            return false;
        const qsizetype fraction = ++i;
        while (i < n && digit(text[i]))
            ++i;
        if (i == fraction)
            return false;
    }
    while (i < n && blank(text[i]))
        ++i;
    return i == n;
}

lxw_color_t lxwColor(const QColor &color)
{
    return lxw_color_t(color.rgb() & 0xFFFFFF);
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// A sheet name the spreadsheet takes: no []:*?/\, no apostrophe at either
// end, at most 31 characters, not empty.
QString validSheetName(QString name)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    name.replace(forbidden, QStringLiteral(" "));
    while (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    name = name.left(31);
    return name.trimmed().isEmpty() ? QStringLiteral("Sheet") : name;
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
        const QByteArray data = utf8(validSheetName(spec.dataSheet));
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

    lxw_format *formatOf(const SheetCellStyle &style)
    {
        if (style.isDefault())
            return nullptr;
        // A book has a few looks: the last one met is the likeliest.
        for (auto found = formats_.rbegin(); found != formats_.rend(); ++found)
            if (found->first == style)
                return found->second;
        lxw_format *format = workbook_add_format(book_);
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

    static void setPointFills(lxw_chart_series *series, const std::vector<QColor> &fills, const QColor &outline,
                              int points)
    {
        const int n = outline.isValid() ? points : std::min(points, int(fills.size()));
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

QString GetSheetColumnName(int column)
{
    if (column < 1 || column > 702)
        return QString();
    const auto letter = [](int k) { return QChar(u'A' + k - 1); };
    const int c = column / 26;
    const int d = column % 26;
    if (c == 0)
        return letter(d);
    if (d != 0)
        return QString(letter(c)) + letter(d);
    return c == 1 ? QStringLiteral("Z") : QString(letter(c - 1)) + QLatin1Char('Z');
}

QColor SheetPaletteColor(int index)
{
    if (index < 1 || index > int(DefaultPalette.size()))
        return QColor();
    return QColor::fromRgb(DefaultPalette[size_t(index - 1)]);
}

bool SheetCellStyle::operator==(const SheetCellStyle &other) const
{
    // Colours count by what is written: their red, green and blue.
    const auto fillKey = [](const QColor &c) { return c.isValid() ? qint64(c.rgb() & 0xFFFFFF) : qint64(-1); };
    return align == other.align && fillKey(fill) == fillKey(other.fill) && fontName == other.fontName
        && numberFormat == other.numberFormat;
}

bool SheetCellStyle::isDefault() const
{
    return !fill.isValid() && align == SheetAlign::General && fontName.isEmpty() && numberFormat.isEmpty();
}

SheetWorksheet::Cell &SheetWorksheet::cell(int row, int column)
{
    if (row < 1 || row > LastRow || column < 1 || column > LastColumn) {
        outOfRange_ = true;
        outside_ = Cell{};
        return outside_;
    }
    if (size_t(row) > rows_.size())
        rows_.resize(size_t(row));
    std::vector<Cell> &cells = rows_[size_t(row - 1)];
    if (size_t(column) > cells.size())
        cells.resize(size_t(column));
    return cells[size_t(column - 1)];
}

void SheetWorksheet::setText(int row, int column, const QString &text)
{
    Cell &c = cell(row, column);
    c.number.reset();
    c.text = text;
}

void SheetWorksheet::setNumber(int row, int column, double value)
{
    Cell &c = cell(row, column);
    c.text.reset();
    c.number = value;
}

void SheetWorksheet::setValue(int row, int column, const QString &text)
{
    if (isPlainNumber(text))
        setNumber(row, column, text.trimmed().toDouble());
    else if (!text.trimmed().isEmpty())
        setText(row, column, text);
    else
        cell(row, column) = Cell{std::nullopt, std::nullopt, cell(row, column).style};
}

template <typename F>
void SheetWorksheet::forBlock(int row1, int column1, int row2, int column2, F f)
{
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
        for (int c = std::min(column1, column2); c <= std::max(column1, column2); ++c)
            f(cell(r, c).style);
}

void SheetWorksheet::setFill(int row1, int column1, int row2, int column2, const QColor &color)
{
    forBlock(row1, column1, row2, column2, [&](SheetCellStyle &s) { s.fill = color; });
}

void SheetWorksheet::setAlign(int row1, int column1, int row2, int column2, SheetAlign align)
{
    forBlock(row1, column1, row2, column2, [&](SheetCellStyle &s) { s.align = align; });
}

void SheetWorksheet::setFontName(int row1, int column1, int row2, int column2, const QString &name)
{
    forBlock(row1, column1, row2, column2, [&](SheetCellStyle &s) { s.fontName = name; });
}

void SheetWorksheet::setNumberFormat(int row, int column, const QString &format)
{
    cell(row, column).style.numberFormat = format;
}

void SheetWorksheet::setColumnWidth(int column, double width)
{
    widths_[column] = width;
}

QString SheetWorkbook::uniqueSheetName(const QString &wanted) const
{
    const QString base = validSheetName(wanted);
    const QStringList taken = sheetNames();
    QString name = base;
    for (int n = 2; taken.contains(name, Qt::CaseInsensitive); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        name = base.left(31 - int(suffix.size())) + suffix;
    }
    return name;
}

SheetWorksheet &SheetWorkbook::addWorksheet(const QString &name)
{
    Sheet sheet;
    sheet.worksheet = std::make_unique<SheetWorksheet>(uniqueSheetName(name));
    sheets_.push_back(std::move(sheet));
    return *sheets_.back().worksheet;
}

SheetChartSheet &SheetWorkbook::addChartSheet(const QString &name)
{
    Sheet sheet;
    sheet.chartSheet = std::make_unique<SheetChartSheet>();
    sheet.chartSheet->name = uniqueSheetName(name);
    sheets_.push_back(std::move(sheet));
    return *sheets_.back().chartSheet;
}

QStringList SheetWorkbook::sheetNames() const
{
    QStringList names;
    for (const Sheet &s : sheets_)
        names << (s.worksheet ? s.worksheet->name() : s.chartSheet->name);
    return names;
}

bool SheetWorkbook::save(const QString &path, QString *error) const
{
    const auto failed = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Under the temporary name of an atomic write, which the next start
    // clears away should the console be killed meanwhile.
    QString reason;
    const QString built = prepareAtomicTempFile(path, &reason, false);
    if (built.isEmpty())
        return failed(reason);
    {
        BookWriter writer(built);
        for (const Sheet &s : sheets_) {
            if (!writer.ok())
                break;
            if (s.worksheet)
                writer.worksheet(*s.worksheet);
            else
                writer.chartSheet(*s.chartSheet);
        }
        if (writer.ok())
            writer.close();
        reason = writer.error();
    }
    // A writer given up still closes its file on the way out: removed now.
    if (!reason.isEmpty()) {
        QFile::remove(built);
        return failed(reason);
    }
    return commitAtomicTempFile(path, error, false);
}

int RemoveStaleSheetScratch()
{
    int removed = 0;
    QDir temp = QDir::temp();
    const QString prefix = QLatin1String(SheetScratchPrefix);
    for (const QString &name : temp.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == QCoreApplication::applicationPid())
            continue;
        // Only a workbook whose console has ended; kill() with no signal
        // only asks whether the process is there.
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        if (QDir(temp.filePath(name)).removeRecursively())
            ++removed;
    }
    return removed;
}
