#pragma once

#include "exam/result_exports.h"
#include "platform/spreadsheet.h"
#include "records/aggregation_family.h"

#include <QDateTime>
#include <QString>

#include <functional>

class Console;

// The class records and the aggregation totals as workbooks: one sheet
// named after the window's caption, the header lines in column A from row
// 2 (coloured light turquoise with colouring on), the column heads two
// rows below them (light grey, centred, Courier New), the widths of the
// language, and one row per student number 1 to the last of the class.
// Student numbers and totals that read as numbers are written as numbers,
// as a spreadsheet takes typed entries; labels, names, school numbers and
// the bonus sheet's padded scores and memos stay text. Totals of exactly
// "0" are written empty.

SheetWorkbook RollCallWorkbook(Console &console, const QString &fileName, const QDateTime &now, bool colour,
                               int lastStudent, const std::function<void(int)> &studentDone = {});
SheetWorkbook BonusWorkbook(Console &console, const QString &fileName, const QDateTime &now, bool colour,
                            int lastStudent, const std::function<void(int)> &studentDone = {});
SheetWorkbook TotalsWorkbook(Console &console, RecordFamily family, const QString &fileName, const QDateTime &now,
                             bool colour, int lastStudent, const std::function<void(int)> &studentDone = {});

// The writers: the workbook replaces the file at path only once it is
// complete, then "Export completely."; a workbook that cannot be written
// keeps the old file, shows "Operation error in Excel." and withdraws the
// spreadsheet format for the rest of the run. False when not written.
bool ExportBonusExcel(Console &console, const QString &path, const QString &fileName, bool colour,
                      const ExportFeedback &feedback = {});
bool ExportTotalsExcel(Console &console, RecordFamily family, const QString &path, const QString &fileName,
                       bool colour, const ExportFeedback &feedback = {});
