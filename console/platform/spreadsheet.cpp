/*
 * Builds spreadsheet workbooks in memory and hands them whole to a writer loaded as a separate
 * module. A worksheet keeps its cells as a vector of rows, each a vector of cells; the value and
 * style setters all reach a cell through cell(), which grows the rows on demand and sends any
 * place outside the sheet to one scratch cell while setting the out-of-range flag. The workbook
 * cleans each sheet name with ValidSheetName and makes it unique before adding the sheet. save()
 * writes to an atomic temporary file through the module's entry, then commits it or removes it.
 * RemoveStaleSheetScratch clears the scratch folders of consoles that have ended.
 */
#include "platform/spreadsheet.h"

#include "platform/atomic_temp_file.h"
#include "platform/console_module.h"
#include "platform/workbook_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringView>
#include <QStringList>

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
    // Whole digits may be followed by a dot with or without fraction digits, so "5." passes.
    if (i > whole) {
        if (i < n && text[i] == u'.')
            ++i;
        while (i < n && digit(text[i]))
            ++i;
    } else {
        // Without whole digits, a dot and at least one fraction digit are needed: ".5" passes,
        // while "." and a lone "-" fail.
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
    // Example: for "  -3.5 " the scan skips two blanks, the sign, "3", the dot, "5" and the
    // trailing blank, ending at the length, so the text is a number. "1e3" fails because the scan
    // stops at 'e' before the end.
    return i == n;
}

} // namespace

QString ValidSheetName(QString name)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    name.replace(forbidden, QStringLiteral(" "));
    // Apostrophes are stripped after the replacement, and only at the ends; one inside the name
    // stays.
    while (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    name = name.left(31);
    // Only the blank test uses the trimmed text; a name that is not blank is returned untrimmed.
    return name.trimmed().isEmpty() ? QStringLiteral("Sheet") : name;
}

QColor SheetPaletteColor(int index)
{
    // Index 1 reads the first entry, and index 56 reads the last.
    if (index < 1 || index > int(DefaultPalette.size()))
        return QColor();
    return QColor::fromRgb(DefaultPalette[size_t(index - 1)]);
}

bool SheetCellStyle::operator==(const SheetCellStyle &other) const
{
    // Colours count by what is written: their red, green and blue.
    const auto fillKey = [](const QColor &c) { return c.isValid() ? qint64(c.rgb() & 0xFFFFFF) : qint64(-1); };
    // Alpha is ignored. Two invalid colours compare equal through the key -1, and an invalid
    // colour never equals black, whose key is 0.
    return align == other.align && fillKey(fill) == fillKey(other.fill) && fontName == other.fontName
        && numberFormat == other.numberFormat;
}

bool SheetCellStyle::isDefault() const
{
    return !fill.isValid() && align == SheetAlign::General && fontName.isEmpty() && numberFormat.isEmpty();
}

SheetWorksheet::Cell &SheetWorksheet::cell(int row, int column)
{
    // Out-of-range places share outside_, which is reset on each call so that nothing written
    // there carries over. The flag stays set for the sheet's life.
    if (row < 1 || row > LastRow || column < 1 || column > LastColumn) {
        outOfRange_ = true;
        outside_ = Cell{};
        return outside_;
    }
    // On an empty sheet, setting (5, 3) makes five rows, gives the fifth row three cells and
    // leaves rows 1 to 4 as empty vectors.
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
    // Clearing the number keeps at most one of text and number set in a cell.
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
    // "3.50" is stored as the number 3.5. Text that is not blank, such as "1e3", stays text.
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
    // The corners may come in either order: (3, 4) to (1, 2) covers the same block as (1, 2) to
    // (3, 4). Each cell is created if missing, so empty cells take the style too.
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
    // A later call for the same column replaces the earlier width.
    widths_[column] = width;
}

QString SheetWorkbook::uniqueSheetName(const QString &wanted) const
{
    const QString base = ValidSheetName(wanted);
    const QStringList taken = sheetNames();
    QString name = base;
    // The comparison ignores case. If "Data" is taken, "data" becomes "Data (2)", then "Data (3)"
    // and so on.
    for (int n = 2; taken.contains(name, Qt::CaseInsensitive); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        // The base is cut so that base and suffix stay within 31 characters: 27 characters before
        // " (2)", and 26 before " (10)".
        name = base.left(31 - int(suffix.size())) + suffix;
    }
    return name;
}

SheetWorksheet &SheetWorkbook::addWorksheet(const QString &name)
{
    Sheet sheet;
    sheet.worksheet = std::make_unique<SheetWorksheet>(uniqueSheetName(name));
    // Each sheet is held by pointer, so the returned reference stays valid as sheets_ grows.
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
    // The writer is a module of its own, loaded with the first book saved.
    static ConsoleModule writerModule(WorkbookModuleFile);
    const auto write = reinterpret_cast<WorkbookModuleWriteFunction>(writerModule.entry(WorkbookModuleWriteSymbol));
    if (!write) {
        QFile::remove(built);
        return failed(QStringLiteral("the workbook writer cannot be loaded: %1").arg(writerModule.errorString()));
    }
    // The writer reports failure only through reason; an empty reason counts as success.
    write(*this, built, &reason);
    // A writer given up still closes its file on the way out: removed now.
    if (!reason.isEmpty()) {
        QFile::remove(built);
        return failed(reason);
    }
    // Only now does the finished file replace whatever was at path.
    return commitAtomicTempFile(path, error, false);
}

int RemoveStaleSheetScratch()
{
    int removed = 0;
    QDir temp = QDir::temp();
    const QString prefix = QLatin1String(SheetScratchPrefix);
    // The names tested here rather than by a name filter, which would be
    // a regular expression to compile at each start.
    for (const QString &name : temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        // For "voq-sheet-1234-abc" the text after the prefix is "1234-abc", and its first '-'
        // section gives pid 1234. A folder of this process is skipped.
        const qint64 pid = name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == QCoreApplication::applicationPid())
            continue;
        // Only a workbook whose console has ended; kill() with no signal
        // only asks whether the process is there.
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        // A folder counts only if all of it was removed.
        if (QDir(temp.filePath(name)).removeRecursively())
            ++removed;
    }
    return removed;
}
