/*
 * Exports the current statistics chart page as a text record or as a workbook with a chart.
 * pageLines gives both formats the same average and deviation lines, or the question line.
 * ExportedRows decides how many data rows either one writes. The workbook puts its chart sheet
 * before a data sheet. The data sheet has the heading and labels in column C, values in column D,
 * and data rows starting two rows below the page lines, and the chart's series points at exactly
 * those rows. Both exports call FinishExport with a maximum of 0.
 */
#include "exam/statistics_export.h"

#include "core/console.h"
#include "core/text_variables.h"
#include "exam/score_sheet_excel.h"
#include "platform/settings_text.h"

#include <algorithm>

namespace {

QString rightAligned(const QString &text, int width)
{
    return text.rightJustified(width, u' ');
}

// "Average score : " and the text right-aligned in 6: the label as it
// stands, untrimmed.
QString statLine(const Console &console, const char *key, const QString &value)
{
    // The value is right-aligned to 6, so "72.5" becomes "  72.5".
    return console.texts.value(key) + QStringLiteral(" : ") + rightAligned(value, 6);
}

// The lines naming the page: the average and the deviation, or the question.
QStringList pageLines(const Console &console, const StatisticsView &view)
{
    if (view.allScoresPage)
        return {statLine(console, "MStr_AverageScore", view.averageText),
                statLine(console, "MStr_StdOffset", view.stdDevText)};
    // A single question's page has one line naming the question.
    return {LabelledValue(console, "MStr_GraphExamNo", view.questionText.trimmed())};
}

constexpr int DataSheetColumn = 3;  // C: headings and labels
constexpr int ValueColumn = 4;      // D
constexpr int HeadingLastColumn = 7; // G

// A question label's first three characters, a blank between each.
QString spacedLabel(const QString &label)
{
    // "Q12" becomes "Q 1 2". A shorter label such as "5" gives "5  ", because mid past the end is
    // empty.
    return label.mid(0, 1) + QLatin1Char(' ') + label.mid(1, 1) + QLatin1Char(' ') + label.mid(2, 1);
}

} // namespace

int ExportedRows(const ChartPage &page)
{
    // Rows are counted from row 1 up to the first hidden row, or up to ChartRows. A visible row
    // after a hidden one is not exported.
    int n = 0;
    while (n < ChartRows && page.rows[size_t(n + 1)].visible)
        ++n;
    return n;
}

QStringList StatisticsTextLines(const Console &console, const StatisticsView &view, const QString &fileName,
                                const QDateTime &now)
{
    // 13 heading slots come first, then the page lines and two blank lines before the data.
    QStringList lines(13);
    for (const HeadingLine &heading : ExportHeading(console, fileName, now))
        lines[heading.row - 1] = heading.text;
    lines << pageLines(console, view) << QString() << QString();
    const int rows = ExportedRows(view.page);
    for (int r = 1; r <= rows; ++r) {
        const ChartRow &row = view.page.rows[size_t(r)];
        const QString label = row.label.trimmed();
        // Each data line shows the count right-aligned to 3 and the percent right-aligned to 7,
        // each after two blanks.
        const QString figures = QStringLiteral("  ") + rightAligned(row.count.trimmed(), 3) + QStringLiteral("  ")
            + rightAligned(row.percent.trimmed(), 7);
        if (view.allScoresPage)
            lines << rightAligned(label, label.contains(QLatin1Char('-')) ? 7 : 2) + figures;
        else
            lines << (row.marked ? QStringLiteral("* ") : QStringLiteral("  ")) + rightAligned(label, 3) + figures;
    }
    return lines;
}

bool ExportStatisticsText(Console &console, const StatisticsView &view, const QString &path,
                          const QString &fileName, const QDateTime &now, const ExportFeedback &feedback)
{
    const QStringList lines = StatisticsTextLines(console, view, fileName, now);
    const bool written = writeFileAtomically(path, AnsiTextFile(console, lines), nullptr, false);
    // A maximum of 0 means no progress count was shown.
    FinishExport(console, feedback, written, "MStr_OpenFileFail", 0);
    return written;
}

SheetWorkbook StatisticsWorkbook(const Console &console, const StatisticsView &view, const QString &fileName,
                                 const QDateTime &now, bool colour)
{
    const TextVariables &t = console.texts;
    const ChartPage &page = view.page;
    SheetWorkbook book;
    // The chart sheet goes before the data, where the spreadsheet puts a
    // new chart sheet.
    SheetChartSheet &chartSheet = book.addChartSheet(t.value("MStr_Picture"));
    SheetWorksheet &ws = book.addWorksheet(t.value("MStr_Data"));

    for (const HeadingLine &heading : ExportHeading(console, fileName, now))
        ws.setText(heading.row, DataSheetColumn, heading.text);
    const QString unit = view.questionUnitText.trimmed();
    // The unit line is on row 14. An empty unit falls back to the people-number text.
    ws.setText(14, DataSheetColumn,
               LabelledValue(console, "MStr_Unit", unit.isEmpty() ? t.value("MStr_PeopleNumber") : unit));
    const QStringList lines = pageLines(console, view);
    for (int i = 0; i < lines.size(); ++i)
        ws.setText(15 + i, DataSheetColumn, lines.at(i));
    // On the all-scores page the two page lines take rows 15 and 16, so lastHeadingRow is 16 and
    // data starts on row 18.
    const int lastHeadingRow = 14 + int(lines.size());
    if (colour)
        ws.setFill(2, DataSheetColumn, lastHeadingRow, HeadingLastColumn, SheetPaletteColor(SheetHeadingPalette));

    const int rows = ExportedRows(page);
    const int first = lastHeadingRow + 2;
    const bool bar = page.picture == BarChart;
    // With no rows, or a picture that is neither bar nor pie, the book keeps the heading and a
    // chart sheet without a chart.
    if (rows == 0 || (page.picture != BarChart && page.picture != PieChart))
        return book;
    // Percent values are used only for a bar chart in percent units; a pie always plots counts.
    const bool percent = bar && page.unit == UnitPercent;
    for (int i = 1; i <= rows; ++i) {
        const ChartRow &row = page.rows[size_t(i)];
        const int r = first + i - 1;
        ws.setText(r, DataSheetColumn, view.allScoresPage ? row.label : spacedLabel(row.label));
        ws.setAlign(r, DataSheetColumn, r, DataSheetColumn, SheetAlign::Center);
        if (percent) {
            // The last two characters are dropped before parsing, so a text like "45.0 %" gives
            // 0.45, shown as 45.0%.
            ws.setNumber(r, ValueColumn, row.percent.chopped(2).trimmed().toDouble() / 100);
            ws.setNumberFormat(r, ValueColumn, QStringLiteral("0.0%"));
        } else {
            ws.setNumber(r, ValueColumn, row.count.trimmed().toDouble());
        }
        if (!colour)
            continue;
        ws.setFill(r, DataSheetColumn, r, DataSheetColumn, SheetPaletteColor(SheetColumnHeadPalette));
        // Marked rows are highlighted only on a single question's bar chart.
        if (!view.allScoresPage && bar && row.marked)
            ws.setFill(r, ValueColumn, r, ValueColumn, SheetPaletteColor(SheetRightPalette));
    }

    SheetChart &chart = chartSheet.chart.emplace();
    chart.kind = bar ? SheetChart::Kind::Column : SheetChart::Kind::Pie;
    chart.dataSheet = ws.name();
    chart.firstRow = first;
    chart.lastRow = first + rows - 1;
    chart.labelColumn = DataSheetColumn;
    chart.valueColumn = ValueColumn;
    // There is one fill per column, up to the smaller of page.columns and the rows exported.
    for (int i = 1; i <= std::min(page.columns, rows); ++i)
        chart.fills.push_back(ChartColumnColor(i));
    chart.outline = ChartOutlineColor();
    // Only a seventh series or slice that exists takes its colour.
    if (chart.fills.size() >= 7)
        chart.fills[6] = SheetPaletteColor(SeventhSeriesPalette);
    chart.title = view.allScoresPage
        ? t.value("MStr_ExamAllListTable")
        : t.value("MStr_ExamOneListTable_1") + view.questionText.trimmed() + t.value("MStr_ExamOneListTable_2");
    chart.titleSize = 22;
    if (!bar) {
        chart.plotAreaPlain = true;
        return book;
    }
    // Percent values are stored as fractions, so the axis figures are divided by 100 too. A
    // maximum of 100 with 5 divisions gives a unit of 0.2 and a top of 1.0.
    const double divisor = percent ? 100 : 1;
    // No major divisions (an odd largest count above 10) leaves the
    // spreadsheet its own unit rather than dividing by zero.
    if (page.axis.majorDivisions != 0)
        chart.valueMajorUnit = page.axis.maximum / page.axis.majorDivisions / divisor;
    chart.valueMin = page.axis.minimum;
    chart.valueMax = page.axis.maximum / divisor;
    chart.valueAxisTitle = UnitText(console, page.unit).trimmed();
    chart.valueAxisTitleSize = 14;
    chart.categoryAxisOff = true;
    if (percent)
        chart.valueAxisNumberFormat = QStringLiteral("0%");
    chart.overlap = -100;
    return book;
}

bool ExportStatisticsExcel(Console &console, const StatisticsView &view, const QString &path,
                           const QString &fileName, const QDateTime &now, bool colour,
                           const ExportFeedback &feedback)
{
    // The workbook is built and saved in one step. A failed save clears ExcelAvailable through
    // FailSpreadsheetExport.
    if (!StatisticsWorkbook(console, view, fileName, now, colour).save(path)) {
        FailSpreadsheetExport(console, feedback, 0);
        return false;
    }
    FinishExport(console, feedback, true, nullptr, 0);
    return true;
}
