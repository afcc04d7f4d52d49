#pragma once

#include "exam/result_exports.h"
#include "platform/spreadsheet.h"

#include <QDateTime>
#include <QString>

class Console;
class ReportGrid;

// The score sheet as a workbook: the heading block in column A, the
// column heads in row 14, the standard answers in row 16 and one row per
// student number from row 18, answers coloured as on the sheet when
// colouring is on. Numbers (student numbers, scores, right counts,
// question numbers, digit answers) are written as numbers; names, school
// student numbers and multiple-choice answers as text.

// Palette indices of the spreadsheet exports.
inline constexpr int SheetHeadingPalette = 20;
inline constexpr int SheetColumnHeadPalette = 15;
inline constexpr int SheetWrongPalette = 3;
inline constexpr int SheetRightPalette = 35;

SheetWorkbook ScoreSheetWorkbook(const Console &console, const ReportGrid &sheet, const QString &fileName,
                                 const QDateTime &now, bool colour, int lastStudent,
                                 const std::function<void(int student)> &studentDone = {});

// Writes the workbook to path whole and reports the end; on failure the
// file there before stays, "Operation error in Excel." is shown and no
// export window offers the spreadsheet format again for the run.
bool ExportScoreSheetExcel(Console &console, const ReportGrid &sheet, const QString &path, const QString &fileName,
                           const QDateTime &now, bool colour, const ExportFeedback &feedback);

// The end of a spreadsheet export that could not be written.
void FailSpreadsheetExport(Console &console, const ExportFeedback &feedback, int maximum);
