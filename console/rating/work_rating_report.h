#pragma once

#include "exam/result_exports.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class Console;
class SheetWorkbook;

// The homework rating as a report: a heading block with the legend of "!"
// (work invalid) and "x" (work absent), the column heads, then one row per
// seat 1 to the seat count with the seat, the student's name and school
// number, the total, and one column per item number found (the ten lowest).

// The item columns: flagged items in ascending order, at most ten.
QList<int> WorkReportItems(const Console &console);
// The cell of a seat in an item column: "  x" absent, "" not rated, "  !"
// invalid, else the score right-aligned in three characters.
QString WorkReportCell(const Console &console, int seat, int item);
// The sum of the seat's scores in the item columns.
int WorkReportTotal(const Console &console, int seat, const QList<int> &items);

// The lines of the text report (without line ends); seatDone is told each
// seat as its line is made.
QStringList WorkRatingTextLines(const Console &console, const QString &fileName, const QDateTime &now,
                                const std::function<void(int seat)> &seatDone = {});
SheetWorkbook WorkRatingWorkbook(const Console &console, const QString &fileName, const QDateTime &now,
                                 bool colour, const std::function<void(int seat)> &seatDone = {});

// Write the report to path and tell the teacher the outcome; the previous
// file stays unless the new one was written whole. The spreadsheet one is
// false after a failure, and the run then offers no spreadsheet again.
bool ExportWorkRatingText(Console &console, const QString &path, const QString &fileName, const QDateTime &now,
                          const ExportFeedback &feedback);
bool ExportWorkRatingExcel(Console &console, const QString &path, const QString &fileName, const QDateTime &now,
                           bool colour, const ExportFeedback &feedback);
