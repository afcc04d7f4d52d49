/*
 * Turns an already filled score sheet grid into a workbook and saves it. The grid's rows are
 * indexed by student number and its columns by the Sheet*Column constants. ScoreSheetWorkbook
 * copies the heading block, the column heads, the standard answers and one row per student onto a
 * worksheet, and when colouring is on it turns each answer cell's back colour into a fill.
 * ExportScoreSheetExcel builds the whole book in memory and reports each finished student through
 * the studentDone callback. It then saves, and a failed save goes through FailSpreadsheetExport.
 */
#include "exam/score_sheet_excel.h"

#include "classes/class_state.h"
#include "classes/classes.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "exam/exam_state.h"
#include "exam/report_grid.h"
#include "exam/score_sheet.h"
#include "exam/seat_answers.h"

#include <algorithm>

namespace {

// Spreadsheet rows are 1-based, and the heading lines and their fill take rows 2 to 12 above
// these.
constexpr int HeadRow = 14;
constexpr int StandardRow = 16;
constexpr int FirstStudentRow = 18;
// Question q goes to column 5 + q, so question 3 lands in column 8 (H).
constexpr int FirstQuestionColumn = 6; // F

// Widths of columns A to E by language (1 Chinese, 2 English; the others
// keep the spreadsheet's own), then of each question column.
struct LanguageWidths {
    // This is compared with options.OptTextLang. With any language not in the table, columns A to
    // E keep their default widths.
    int language;
    double columns[5];
};
constexpr LanguageWidths ColumnWidths[] = {
    {1, {7, 12, 12, 7, 7}},
    {2, {12, 16, 16, 10, 10}},
};

} // namespace

SheetWorkbook ScoreSheetWorkbook(const Console &console, const ReportGrid &sheet, const QString &fileName,
                                 const QDateTime &now, bool colour, int lastStudent,
                                 const std::function<void(int student)> &studentDone)
{
    const TextVariables &t = console.texts;
    const ExamState &exam = console.exam;
    // Any exam type other than SingleChoice is laid out as multiple choice.
    const bool multi = exam.ExamType != SingleChoice;
    // With 0 questions, lastColumn is 5, so the head fill and alignment cover A to E only.
    const int questions = std::clamp(exam.ExamQuestionsCollected, 0, MaxExamQuestions);
    const int lastColumn = questions + FirstQuestionColumn - 1;
    // Clamping bounds the student loop to at most MaxSeats rows. A negative value writes no
    // student rows.
    lastStudent = std::clamp(lastStudent, 0, MaxSeats);

    SheetWorkbook book;
    const QString name = t.item("MStr_ExamItem", 4);
    // A blank or whitespace-only item text falls back to "Report" as the worksheet name.
    SheetWorksheet &ws = book.addWorksheet(name.trimmed().isEmpty() ? QStringLiteral("Report") : name);

    for (const HeadingLine &heading : ExportHeading(console, fileName, now))
        ws.setText(heading.row, 1, heading.text);
    if (colour)
        ws.setFill(2, 1, 12, 5, SheetPaletteColor(SheetHeadingPalette));

    // These are the text keys of the heads of columns A to E, in column order.
    const char *heads[] = {"MStr_SiteNo", "MStr_Name", "MStr_StudentNo", "MStr_Score", "MStr_AnswerOkNumber"};
    for (int c = 1; c <= 5; ++c)
        ws.setText(HeadRow, c, t.value(heads[c - 1]).trimmed());
    for (int q = 1; q <= questions; ++q)
        ws.setNumber(HeadRow, FirstQuestionColumn + q - 1, q);
    if (colour)
        ws.setFill(HeadRow, 1, HeadRow, lastColumn, SheetPaletteColor(SheetColumnHeadPalette));
    ws.setAlign(HeadRow, 1, HeadRow, lastColumn, SheetAlign::Center);
    ws.setFontName(HeadRow, 1, HeadRow, lastColumn, QStringLiteral("Courier New"));

    // Every entry whose language matches applies its five widths.
    for (const LanguageWidths &w : ColumnWidths)
        if (w.language == console.options.OptTextLang)
            for (int c = 1; c <= 5; ++c)
                ws.setColumnWidth(c, w.columns[c - 1]);
    // Multiple-choice columns are wider (10) because they hold the joined options, not a single
    // key.
    for (int q = 1; q <= questions; ++q)
        ws.setColumnWidth(FirstQuestionColumn + q - 1, multi ? 10 : 4);

    for (int q = 1; q <= questions; ++q) {
        const int column = FirstQuestionColumn + q - 1;
        if (multi) {
            QString joined;
            // All option slots of the question are concatenated with blanks dropped and a
            // two-blank lead, so slots "1", "3" and "" give "  13".
            for (int k = 1; k <= OptionsPerQuestion; ++k)
                joined += exam.StdAnswers[size_t(MultiAnswerSlot(q, k))].trimmed();
            ws.setText(StandardRow, column, QStringLiteral("  ") + joined);
            ws.setAlign(StandardRow, column, StandardRow, column, SheetAlign::Left);
        } else {
            // Single-choice answers go through setValue rather than setText, so a digit answer can
            // be stored as a number.
            ws.setValue(StandardRow, column, exam.StdAnswers[size_t(q)].trimmed());
            ws.setAlign(StandardRow, column, StandardRow, column, SheetAlign::Center);
        }
    }

    for (int r = 1; r <= lastStudent; ++r) {
        // Student r goes to row 17 + r, so student 1 is on row 18.
        const int row = FirstStudentRow - 1 + r;
        ws.setValue(row, 1, sheet.text(r, SheetNumberColumn).trimmed());
        ws.setText(row, 2, sheet.text(r, SheetNameColumn).trimmed());
        // The school student number comes from the class record, not from the grid.
        ws.setText(row, 3, console.classes.Students[r].Note.trimmed());
        ws.setAlign(row, 3, row, 3, SheetAlign::Left);
        ws.setValue(row, 4, sheet.text(r, SheetScoreColumn).trimmed());
        ws.setValue(row, 5, sheet.text(r, SheetRightColumn));
        for (int q = 1; q <= questions; ++q) {
            const int column = FirstQuestionColumn + q - 1;
            // In the grid, question q sits in column SheetFirstQuestionColumn + q - 1, that is
            // column 3 + q.
            const ReportCell &cell = sheet.cell(r, SheetFirstQuestionColumn + q - 1);
            if (multi) {
                ws.setText(row, column, QStringLiteral("  ") + cell.text.trimmed());
                ws.setAlign(row, column, row, column, SheetAlign::Left);
            } else {
                ws.setValue(row, column, cell.text);
                ws.setAlign(row, column, row, column, SheetAlign::Center);
            }
            if (!colour)
                continue;
            // The fill is picked from the grid cell's back colour. Wrong-answer red maps to the
            // wrong palette. Unanswered grey is copied as it is and centred. Any other cell with
            // text gets the right palette, and an empty cell with another colour stays unfilled.
            if (cell.back == WrongAnswerColor) {
                ws.setFill(row, column, row, column, SheetPaletteColor(SheetWrongPalette));
            } else if (cell.back == UnansweredColor) {
                ws.setFill(row, column, row, column, UnansweredColor);
                ws.setAlign(row, column, row, column, SheetAlign::Center);
            } else if (!cell.text.trimmed().isEmpty()) {
                ws.setFill(row, column, row, column, SheetPaletteColor(SheetRightPalette));
            }
        }
        // Progress is reported after the student's row is fully written.
        if (studentDone)
            studentDone(r);
    }
    return book;
}

void FailSpreadsheetExport(Console &console, const ExportFeedback &feedback, int maximum)
{
    // Clearing ExcelAvailable keeps the spreadsheet format from being offered again for the rest
    // of the run, before the failure is reported with the Excel error text key.
    console.runtime.ExcelAvailable = false;
    FinishExport(console, feedback, false, "MStr_ExcelOperErr", maximum);
}

bool ExportScoreSheetExcel(Console &console, const ReportGrid &sheet, const QString &path, const QString &fileName,
                           const QDateTime &now, bool colour, const ExportFeedback &feedback)
{
    // Progress is measured against SeatCount, while the rows written run to LastStudentNoInClass.
    const int maximum = console.core.SeatCount;
    if (feedback.progress)
        feedback.progress(0, maximum);
    const SheetWorkbook book =
        ScoreSheetWorkbook(console, sheet, fileName, now, colour, LastStudentNoInClass(console), [&](int student) {
            if (feedback.progress)
                feedback.progress(student, maximum);
        });
    // Nothing is written to disk until the whole book has been built.
    if (!book.save(path)) {
        FailSpreadsheetExport(console, feedback, maximum);
        return false;
    }
    // A null message key means nothing is shown for success.
    FinishExport(console, feedback, true, nullptr, maximum);
    return true;
}
