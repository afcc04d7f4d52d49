/*
 * Builds the same five records as spreadsheet workbooks and saves them. Each kind is a SheetKind
 * (sheet caption, heads, widths) plus a callback filling its own columns from D; recordWorkbook
 * writes the header lines from record_text at their row numbers, the heads, the widths and the
 * first three columns of each student row, then calls the callback and studentDone. saveWorkbook
 * resets the progress, builds the whole book, saves it and reports success or a spreadsheet
 * failure. The colour flag governs every fill.
 */
#include "records/record_workbooks.h"

#include "classes/class_lists.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/text_variables.h"
#include "exam/exam_settings.h"
#include "exam/score_sheet_excel.h"
#include "records/aggregation_totals.h"
#include "records/class_records.h"
#include "records/record_text.h"
#include "records/record_values.h"
#include "records/records_state.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

// What one sheet holds apart from its data columns: the caption (the sheet
// name), the column heads and the widths of columns A on for Chinese (1)
// and English (2); other languages keep the spreadsheet's widths.
struct SheetKind {
    const char *caption;
    std::array<const char *, 7> heads;
    std::array<double, 7> chineseWidths;
    std::array<double, 7> englishWidths;
    // How many columns are used, from A; array entries past it are never read.
    int lastColumn;
};

// Columns D to G stand for mark codes 1 to 4, so a mark's column is 3 + its code.
constexpr SheetKind RollCallSheet{"MStr_DataAdItem(1)",
                                  {"MStr_SiteNo", "MStr_Name", "MStr_StudentNo", "MStr_Attend", "MStr_Late",
                                   "MStr_NoAttend", "MStr_Escape"},
                                  {7, 12, 12, 7, 7, 7, 7},
                                  {12, 16, 16, 10, 10, 10, 10},
                                  7};
constexpr SheetKind BonusSheet{"MStr_DataAdItem(2)",
                               {"MStr_SiteNo", "MStr_Name", "MStr_StudentNo", "MStr_Score", "MStr_Memo"},
                               {7, 12, 12, 10, 40},
                               {12, 16, 16, 10, 40},
                               5};
constexpr SheetKind RollCallTotalsSheet{"MStr_DataAdItem(3)",
                                        {"MStr_SiteNo", "MStr_Name", "MStr_StudentNo", "MStr_Attend", "MStr_Late",
                                         "MStr_NoAttend", "MStr_Escape"},
                                        {7, 12, 12, 7, 7, 7, 7},
                                        {12, 16, 16, 10, 10, 10, 10},
                                        7};
constexpr SheetKind BonusTotalsSheet{"MStr_DataAdItem(4)",
                                     {"MStr_SiteNo", "MStr_Name", "MStr_StudentNo", "MStr_ExtraAddScore"},
                                     {7, 12, 12, 12},
                                     {12, 16, 16, 16},
                                     4};
constexpr SheetKind ScoreTotalsSheet{"MStr_DataAdItem(5)",
                                     {"MStr_SiteNo", "MStr_Name", "MStr_StudentNo", "MStr_QuaduateScore",
                                      "MStr_ExtraAddScore", "MStr_TotalScore"},
                                     {7, 12, 12, 12, 12, 12},
                                     {12, 16, 16, 16, 16, 16},
                                     6};

// Score, and any value the switch does not name, gets the score totals sheet.
const SheetKind &totalsSheet(RecordFamily family)
{
    switch (family) {
    case RecordFamily::RollCall: return RollCallTotalsSheet;
    case RecordFamily::Bonus: return BonusTotalsSheet;
    case RecordFamily::Score: break;
    }
    return ScoreTotalsSheet;
}

// Tardy and left-early marks are coloured like the header and the heads.
constexpr int MarkPalette[] = {0, 0, SheetHeadingPalette, 0, SheetColumnHeadPalette};
// Indexed by mark code, index 0 standing for no mark.
constexpr const char *Marks[] = {"", "o", "!", "x", "?"};
const QString OneDecimal = QStringLiteral("0.0_ ");

// The palette colour of a signed value: green above 0, red below.
void colourBySign(SheetWorksheet &ws, int row, int column, const QString &text)
{
    // RecordValue passes over blanks, and a text without a leading number is 0 and stays unfilled.
    const double value = RecordValue(text);
    if (value != 0)
        ws.setFill(row, column, row, column, SheetPaletteColor(value > 0 ? SheetRightPalette : SheetWrongPalette));
}

QString unlessZero(const QString &total)
{
    // Only the exact text "0" becomes empty; the cell gets no width padding here.
    return total == QLatin1String("0") ? QString() : total;
}

// The common sequence: sheet, header block, heads, widths, then one row per
// student with the kind's own columns from D.
SheetWorkbook recordWorkbook(Console &console, const SheetKind &kind, const QList<RecordHeaderLine> &header,
                             bool colour, int lastStudent,
                             const std::function<void(SheetWorksheet &, int row, int student)> &ownColumns,
                             const std::function<void(int)> &studentDone)
{
    const TextVariables &t = console.texts;
    SheetWorkbook book;
    const QString caption = t.value(kind.caption);
    // A caption empty after trimming is replaced by "Report"; any other is used untrimmed.
    SheetWorksheet &ws = book.addWorksheet(caption.trimmed().isEmpty() ? QStringLiteral("Report") : caption);

    int lastHeaderRow = 0;
    for (const RecordHeaderLine &line : header) {
        // Each header line goes to column A of its own row number, the numbers the text file uses
        // as line numbers.
        ws.setText(line.row, 1, line.text);
        lastHeaderRow = std::max(lastHeaderRow, line.row);
    }
    // The fill starts at row 2 and spans columns A to lastColumn, so row 1 stays plain.
    if (colour)
        ws.setFill(2, 1, lastHeaderRow, kind.lastColumn, SheetPaletteColor(SheetHeadingPalette));

    // One empty row separates header and heads: a roll-call header ending at row 13 puts the heads
    // on row 15 and student n on row 15 + n.
    const int headRow = lastHeaderRow + 2;
    for (int c = 1; c <= kind.lastColumn; ++c)
        ws.setText(headRow, c, t.value(kind.heads[size_t(c - 1)]).trimmed());
    if (colour)
        ws.setFill(headRow, 1, headRow, kind.lastColumn, SheetPaletteColor(SheetColumnHeadPalette));
    ws.setAlign(headRow, 1, headRow, kind.lastColumn, SheetAlign::Center);
    ws.setFontName(headRow, 1, headRow, kind.lastColumn, QStringLiteral("Courier New"));

    const int language = console.options.OptTextLang;
    // Only Chinese (1) and English (2) set widths; index 0 of the arrays is column A.
    if (language == 1 || language == 2) {
        const auto &widths = language == 1 ? kind.chineseWidths : kind.englishWidths;
        for (int c = 1; c <= kind.lastColumn; ++c)
            ws.setColumnWidth(c, widths[size_t(c - 1)]);
    }

    // Rows stop at lastStudent clamped to the smaller of SeatCount2 and MaxSeats, so students past
    // that bound get no row.
    for (int n = 1; n <= std::clamp(lastStudent, 0, std::min(console.core.SeatCount2, MaxSeats)); ++n) {
        const int row = headRow + n;
        const StudentRow &s = console.classes.Students[size_t(n)];
        // Column A holds the student number as a number, not text.
        ws.setNumber(row, 1, n);
        // Names and school numbers stay text, as on the score sheet: a
        // school number keeps its leading zeros.
        ws.setText(row, 2, s.Name.trimmed());
        ws.setText(row, 3, s.Note.trimmed());
        ws.setAlign(row, 3, row, 3, SheetAlign::Left);
        ownColumns(ws, row, n);
        if (studentDone)
            studentDone(n);
    }
    return book;
}

bool saveWorkbook(Console &console, const QString &path, const ExportFeedback &feedback,
                  const std::function<SheetWorkbook(const std::function<void(int)> &)> &makeBook)
{
    // Progress runs against SeatCount2, the same bound that caps the rows.
    const int maximum = console.core.SeatCount2;
    const auto progress = [&](int value) {
        if (feedback.progress)
            feedback.progress(value, maximum);
    };
    progress(0);
    // The book is built in full before saving; a failed save is reported by FailSpreadsheetExport
    // and FinishExport is not called.
    if (!makeBook(progress).save(path)) {
        FailSpreadsheetExport(console, feedback, maximum);
        return false;
    }
    // No failure text key is passed, since only success reaches here.
    FinishExport(console, feedback, true, nullptr, maximum);
    return true;
}

} // namespace

SheetWorkbook RollCallWorkbook(Console &console, const QString &fileName, const QDateTime &now, bool colour,
                               int lastStudent, const std::function<void(int)> &studentDone)
{
    return recordWorkbook(
        console, RollCallSheet, RollCallRecordHeader(console, fileName, now, RecordTarget::Sheet), colour, lastStudent,
        [&](SheetWorksheet &ws, int row, int n) {
            // D to G are centred for every student, marked or not.
            ws.setAlign(row, 4, row, 7, SheetAlign::Center);
            const int mark = RollCallMarkOf(console, n);
            if (mark == 0)
                return;
            // Mark 3 ("x") goes to column 6, under the NoAttend head.
            const int column = 3 + mark;
            ws.setText(row, column, QLatin1String(Marks[mark]));
            if (colour && MarkPalette[mark] != 0)
                ws.setFill(row, column, row, column, SheetPaletteColor(MarkPalette[mark]));
        },
        studentDone);
}

SheetWorkbook BonusWorkbook(Console &console, const QString &fileName, const QDateTime &now, bool colour,
                            int lastStudent, const std::function<void(int)> &studentDone)
{
    return recordWorkbook(
        console, BonusSheet, BonusRecordHeader(console, fileName, now), colour, lastStudent,
        [&](SheetWorksheet &ws, int row, int n) {
            const BonusEntry &b = console.records.BonusTable[size_t(n)];
            const QString score = b.Score.trimmed();
            // Kept as text, right-aligned in six places.
            ws.setText(row, 4, QString(std::max(0, 6 - console.codec.AnsiByteLength(score)), u' ') + score);
            ws.setAlign(row, 4, row, 4, SheetAlign::Center);
            ws.setFontName(row, 4, row, 4, QStringLiteral("Courier New"));
            // Green for a positive score, red for a negative, nothing for zero or a text without a
            // number.
            if (colour)
                colourBySign(ws, row, 4, score);
            ws.setText(row, 5, b.Memo.trimmed());
        },
        studentDone);
}

SheetWorkbook TotalsWorkbook(Console &console, RecordFamily family, const QString &fileName, const QDateTime &now,
                             bool colour, int lastStudent, const std::function<void(int)> &studentDone)
{
    const AggregationTables &t = TablesOf(console, family);
    return recordWorkbook(
        console, totalsSheet(family), TotalsHeader(console, family, fileName, now, RecordTarget::Sheet), colour,
        lastStudent,
        [&](SheetWorksheet &ws, int row, int n) {
            const auto &totals = t.Totals[size_t(n)];
            switch (family) {
            case RecordFamily::RollCall:
                for (int k = 1; k <= 4; ++k) {
                    // Counts go in D to G, blank for "0"; a count stored as "?" is filled red when
                    // colouring.
                    ws.setValue(row, 3 + k, unlessZero(totals[size_t(k)]));
                    if (colour && totals[size_t(k)] == QLatin1String("?"))
                        ws.setFill(row, 3 + k, row, 3 + k, SheetPaletteColor(SheetWrongPalette));
                }
                break;
            case RecordFamily::Score:
                ws.setValue(row, 4, unlessZero(totals[1]));
                ws.setValue(row, 5, unlessZero(totals[2]));
                ws.setNumberFormat(row, 5, OneDecimal);
                if (colour)
                    colourBySign(ws, row, 5, unlessZero(totals[2]));
                // As in the text file, the total is blank when the first score rounds half-even to
                // 0, e.g. "0.5"; otherwise totals[3] is written as stored.
                ws.setValue(row, 6, RoundHalfEven(RecordValue(totals[1])) == 0 ? QString() : totals[3]);
                ws.setNumberFormat(row, 6, OneDecimal);
                break;
            case RecordFamily::Bonus:
                ws.setValue(row, 4, unlessZero(totals[1]));
                ws.setNumberFormat(row, 4, OneDecimal);
                if (colour)
                    colourBySign(ws, row, 4, unlessZero(totals[1]));
                break;
            }
        },
        studentDone);
}

bool ExportRollCallExcel(Console &console, const QString &path, const QString &fileName, bool colourCells,
                         const ExportFeedback &feedback)
{
    // Each export stamps the workbook with the console clock's current time and fills students 1
    // to the class's last student number.
    return saveWorkbook(console, path, feedback, [&](const std::function<void(int)> &progress) {
        return RollCallWorkbook(console, fileName, console.clock().currentDateTime(), colourCells,
                                LastStudentNoInClass(console), progress);
    });
}

bool ExportBonusExcel(Console &console, const QString &path, const QString &fileName, bool colour,
                      const ExportFeedback &feedback)
{
    return saveWorkbook(console, path, feedback, [&](const std::function<void(int)> &progress) {
        return BonusWorkbook(console, fileName, console.clock().currentDateTime(), colour,
                             LastStudentNoInClass(console), progress);
    });
}

bool ExportTotalsExcel(Console &console, RecordFamily family, const QString &path, const QString &fileName,
                       bool colour, const ExportFeedback &feedback)
{
    return saveWorkbook(console, path, feedback, [&](const std::function<void(int)> &progress) {
        return TotalsWorkbook(console, family, fileName, console.clock().currentDateTime(), colour,
                              LastStudentNoInClass(console), progress);
    });
}
