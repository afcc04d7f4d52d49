#pragma once

#include "exam/result_exports.h"

#include <QString>

class Console;

// The class records and their aggregation as the rest of the console calls
// them.

// Start-up and every change of teacher or class empty the bonus sheet and
// the three aggregations (roll calls, score sheets, bonus records).
void ClearBonusTable(Console &console);
void ClearRollCallTotals(Console &console);
void ClearScoreTotals(Console &console);
void ClearBonusTotals(Console &console);
// The bonus score text of a student (column 1 of the bonus table); empty
// when the student has none.
QString BonusScoreText(Console &console, int student);
// Whether any of the 200 file slots of an aggregation is in use.
bool AnyRollCallFileInUse(Console &console);
bool AnyBonusFileInUse(Console &console);
bool AnyScoreFileInUse(Console &console);
// The modal windows of student-data items 2 to 5: bonus points and the
// roll-call, bonus and score totals.
void ShowAddScoreForm(Console &console);
void ShowCallEmbodyForm(Console &console);
void ShowAddEmbodyForm(Console &console);
void ShowReportEmbodyForm(Console &console);
// The roll-call record of the loaded class as a text file or a workbook
// (colourCells: the attendance cells coloured) at the path, written whole
// and atomically, so that a failed export leaves the file that was there;
// the file name goes into the record's heading. The progress is reported
// to the caller's window; a workbook that cannot be written turns
// ExcelAvailable off. True when the file was written.
bool ExportRollCallText(Console &console, const QString &path, const QString &fileName,
                        const ExportFeedback &feedback = {});
bool ExportRollCallExcel(Console &console, const QString &path, const QString &fileName, bool colourCells,
                         const ExportFeedback &feedback = {});
