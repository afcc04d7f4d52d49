/*
 * Turns the console's work table into the homework rating report, as text lines or as a workbook.
 * Both use the same columns: seat, name, school number (the student's Note), total, then up to ten
 * flagged items. There is one row per seat from 1 to the clamped seat count. WorkReportCell and
 * WorkReportTotal give each row's values. The text pads every field to a byte width, and the
 * workbook puts the same text into cells. Each finished seat is reported through the callback the
 * Export functions build from ProgressSteps.
 */
#include "rating/work_rating_report.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "exam/score_sheet_excel.h"
#include "platform/spreadsheet.h"
#include "rating/rating_reports.h"
#include "rating/rating_state.h"

#include <algorithm>

namespace {

// Only the first ten flagged items become columns, and an item past them adds nothing to a seat's
// total either.
constexpr int MaxReportItems = 10;
// "[07]" takes 4 bytes; FixedField pads it to 6.
constexpr int ItemColumnBytes = 6; // "[xx]" and two blanks

// Rows and columns of the workbook.
constexpr int LegendRow = 10;
// Seat rows follow the title row: seat 1 on row 16, seat 40 on row 55.
constexpr int TitleRow = 15;
constexpr int FirstItemColumn = 5;
constexpr double ItemColumnWidth = 7;

// Widths of columns A to C by language (1 Chinese, 2 English); the others
// keep the spreadsheet's own.
struct LanguageWidths {
    int language;
    double columns[3];
};
// A language not listed keeps every column at the spreadsheet's width.
constexpr LanguageWidths ColumnWidths[] = {
    {1, {7, 12, 12}},
    {2, {12, 16, 16}},
};

const char *const TitleKeys[] = {"MStr_SiteNo", "MStr_Name", "MStr_StudentNo", "MStr_TotalScore"};

// Clamped so that a seat count below 0 gives no rows and one above MaxSeats never goes past it.
int seatCount(const Console &c)
{
    return std::clamp(c.core.SeatCount2, 0, MaxSeats);
}

// The first slot holding the item, the one a score is stored in; null when the seat never got the
// item.
const WorkSlot *firstSlot(const Console &c, int seat, int item)
{
    for (const WorkSlot &slot : c.rating.Work.Table[size_t(seat)])
        if (slot.Item == item)
            return &slot;
    return nullptr;
}

QString itemTitle(int item)
{
    return QStringLiteral("[%1]").arg(item, 2, 10, QLatin1Char('0'));
}

QString legend(const Console &c, const char *mark, const char *key)
{
    return QStringLiteral("( ") + QLatin1String(mark) + QStringLiteral(" ) : ") + c.texts.value(key);
}

struct TextWidths {
    int seat = 0, name = 0, studentNo = 0, total = 0;
};

// Each width is its widest content plus 3 blanks, in ANSI bytes: a 4-byte name heading and a
// 10-byte longest name give 13. The school number is at least 8 bytes and the total at least 6
// before the blanks.
TextWidths textWidths(const Console &c)
{
    TextWidths w;
    int longestName = TrimmedTextBytes(c, "MStr_Name");
    for (int seat = 1; seat <= seatCount(c); ++seat)
        longestName = std::max(longestName, c.codec.AnsiByteLength(c.classes.Students[size_t(seat)].Name.trimmed()));
    w.seat = TrimmedTextBytes(c, "MStr_SiteNo") + 3;
    w.name = longestName + 3;
    w.studentNo = std::max(TrimmedTextBytes(c, "MStr_StudentNo"), 8) + 3;
    w.total = std::max(TrimmedTextBytes(c, "MStr_TotalScore"), 6) + 3;
    return w;
}

} // namespace

QList<int> WorkReportItems(const Console &c)
{
    QList<int> items;
    for (int item = 1; item <= MaxWorkItem && items.size() < MaxReportItems; ++item)
        if (c.rating.Work.ItemFlags[size_t(item)])
            items << item;
    return items;
}

// A seat never given the item shows x, an invalid work shows !, and an unrated one shows nothing.
// A score is right-justified to 3, so 85 gives " 85".
QString WorkReportCell(const Console &c, int seat, int item)
{
    const WorkSlot *slot = firstSlot(c, seat, item);
    if (!slot)
        return QStringLiteral("  x");
    if (slot->Score == WorkInvalid)
        return QStringLiteral("  !");
    if (slot->Score < 0)
        return QString();
    return QString::number(slot->Score).rightJustified(3, u' ');
}

// Every slot with a score of 0 or more counts when its item is one of the report's columns.
int WorkReportTotal(const Console &c, int seat, const QList<int> &items)
{
    int total = 0;
    for (const WorkSlot &slot : c.rating.Work.Table[size_t(seat)])
        if (slot.Score >= 0 && items.contains(slot.Item))
            total += slot.Score;
    return total;
}

QStringList WorkRatingTextLines(const Console &c, const QString &fileName, const QDateTime &now,
                                const std::function<void(int seat)> &seatDone)
{
    const AnsiCodec &codec = c.codec;
    const QList<int> items = WorkReportItems(c);
    const TextWidths w = textWidths(c);

    QStringList lines = RatingTextHeading(c, fileName, now);
    // Two legend lines and two blank lines come between the heading and the column titles.
    lines << QStringLiteral("* ") + legend(c, "!", "MStr_WorkInvalid")
          << QStringLiteral("* ") + legend(c, "x", "MStr_WorkLost") << QString() << QString();

    const int widths[] = {w.seat, w.name, w.studentNo, w.total};
    QString heads;
    for (int i = 0; i < 4; ++i)
        heads += FixedField(codec, c.texts.value(TitleKeys[i]).trimmed(), widths[i]);
    for (int item : items)
        heads += FixedField(codec, itemTitle(item), ItemColumnBytes);
    // The dashes match the title line's byte length, not its character count, so the rule lines up
    // under wide characters.
    lines << heads << QString(codec.AnsiByteLength(heads), u'-') << QStringLiteral("  *");

    for (int seat = 1; seat <= seatCount(c); ++seat) {
        const StudentRow &student = c.classes.Students[size_t(seat)];
        // The seat number is right-justified to 3 and the total to 4 inside their padded fields.
        QString line = FixedField(codec, QString::number(seat).rightJustified(3, u' '), w.seat)
            + FixedField(codec, student.Name.trimmed(), w.name)
            + FixedField(codec, student.Note.trimmed(), w.studentNo)
            + FixedField(codec, QString::number(WorkReportTotal(c, seat, items)).rightJustified(4, u' '), w.total);
        for (int item : items)
            line += FixedField(codec, WorkReportCell(c, seat, item), ItemColumnBytes);
        lines << line;
        if (seatDone)
            seatDone(seat);
    }
    lines << QStringLiteral("  *");
    return lines;
}

SheetWorkbook WorkRatingWorkbook(const Console &c, const QString &fileName, const QDateTime &now, bool colour,
                                 const std::function<void(int seat)> &seatDone)
{
    const QList<int> items = WorkReportItems(c);
    // With 3 items this is column 7 (G); with none it is 4, so the title styling covers only the
    // four fixed columns.
    const int lastColumn = FirstItemColumn - 1 + int(items.size());

    SheetWorkbook book;
    SheetWorksheet &ws = book.addWorksheet(RatingSheetName(c.texts.value("MStr_DataAdItem(6)")));
    PutRatingSheetHeading(c, ws, fileName, now);
    ws.setText(LegendRow, 1, legend(c, "!", "MStr_WorkInvalid"));
    ws.setText(LegendRow + 1, 1, legend(c, "x", "MStr_WorkLost"));
    // With colour, rows 2 to 13 of columns A to D take the heading fill, the legend rows 10 and 11
    // among them.
    if (colour)
        ws.setFill(2, 1, 13, 4, SheetPaletteColor(SheetHeadingPalette));

    for (int column = 1; column <= 4; ++column)
        ws.setText(TitleRow, column, c.texts.value(TitleKeys[column - 1]).trimmed());
    for (int j = 0; j < items.size(); ++j) {
        ws.setText(TitleRow, FirstItemColumn + j, itemTitle(items.at(j)));
        ws.setColumnWidth(FirstItemColumn + j, ItemColumnWidth);
    }
    if (colour)
        ws.setFill(TitleRow, 1, TitleRow, lastColumn, SheetPaletteColor(SheetColumnHeadPalette));
    ws.setAlign(TitleRow, 1, TitleRow, lastColumn, SheetAlign::Center);
    ws.setFontName(TitleRow, 1, TitleRow, lastColumn, QStringLiteral("Courier New"));
    for (const LanguageWidths &lw : ColumnWidths)
        if (lw.language == c.options.OptTextLang)
            for (int column = 1; column <= 3; ++column)
                ws.setColumnWidth(column, lw.columns[column - 1]);

    for (int seat = 1; seat <= seatCount(c); ++seat) {
        const int row = TitleRow + seat;
        const StudentRow &student = c.classes.Students[size_t(seat)];
        // Every cell of a seat's row is text, as the text report shows it.
        ws.setText(row, 1, QString::number(seat));
        ws.setText(row, 2, student.Name.trimmed());
        // School numbers keep their leading zeros.
        ws.setText(row, 3, student.Note.trimmed());
        ws.setAlign(row, 3, row, 3, SheetAlign::Left);
        ws.setText(row, 4, QString::number(WorkReportTotal(c, seat, items)).rightJustified(4, u' '));
        for (int j = 0; j < items.size(); ++j) {
            const int column = FirstItemColumn + j;
            const QString text = WorkReportCell(c, seat, items.at(j));
            const QString cell = text.trimmed();
            // The cell is compared trimmed because WorkReportCell pads x and ! to three
            // characters. A score keeps its padding, and an unrated work leaves the cell empty.
            if (cell == u"x" || cell == u"!") {
                ws.setText(row, column, cell);
                ws.setAlign(row, column, row, column, SheetAlign::Center);
                ws.setFill(row, column, row, column,
                           SheetPaletteColor(cell == u"x" ? SheetAbsentPalette : SheetWrongPalette));
            } else if (!cell.isEmpty()) {
                ws.setText(row, column, text);
            }
        }
        if (seatDone)
            seatDone(seat);
    }
    return book;
}

bool ExportWorkRatingText(Console &c, const QString &path, const QString &fileName, const QDateTime &now,
                          const ExportFeedback &feedback)
{
    const int maximum = seatCount(c);
    // The progress maximum is the seat count, matching the one seatDone call per seat row.
    const QStringList lines = WorkRatingTextLines(c, fileName, now, ProgressSteps(feedback, maximum));
    return WriteRatingTextReport(c, path, lines, feedback, maximum);
}

bool ExportWorkRatingExcel(Console &c, const QString &path, const QString &fileName, const QDateTime &now,
                           bool colour, const ExportFeedback &feedback)
{
    const int maximum = seatCount(c);
    const SheetWorkbook book = WorkRatingWorkbook(c, fileName, now, colour, ProgressSteps(feedback, maximum));
    return SaveRatingWorkbook(c, book, path, feedback, maximum);
}
