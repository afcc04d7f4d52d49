#pragma once

#include "exam/result_exports.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class AnsiCodec;
class Console;
class SheetWorksheet;

// What the rating reports (homework, booth and room recordings) share: the
// heading block, fixed-width fields counted in bytes of the ANSI code
// page, and the writing of the text file and of the workbook.

// Fill of an absent work's cell in the workbooks (light yellow).
inline constexpr int SheetAbsentPalette = 36;

// The progress bar at 0 of maximum, and a step that shows each value
// written.
std::function<void(int value)> ProgressSteps(const ExportFeedback &feedback, int maximum);

// The header lines of a text report, one list entry a line from line 1:
// an empty line, "* File name : ...", an empty line, date, time, an empty
// line, teacher and class ("Public" for none).
QStringList RatingTextHeading(const Console &console, const QString &fileName, const QDateTime &now);
// The same lines in column A of a sheet at their rows (2, 4, 5, 7, 8),
// without the "* ".
void PutRatingSheetHeading(const Console &console, SheetWorksheet &sheet, const QString &fileName,
                           const QDateTime &now);

// The text cut on a character to width bytes and filled with blanks to
// them: a field never pushes the rest of its line aside.
QString FixedField(const AnsiCodec &codec, const QString &text, int width);
// The trimmed text of a key, its width in bytes.
int TrimmedTextBytes(const Console &console, const char *key);

// Writes the text report whole (the file there before stays when writing
// fails) and reports the end: "Export completely." when written, "Open
// file failure." when not, the pointer and the cursor released either way.
bool WriteRatingTextReport(Console &console, const QString &path, const QStringList &lines,
                           const ExportFeedback &feedback, int maximum);

// The sheet name of a report: the text as it stands, "Report" for blank.
QString RatingSheetName(const QString &text);

// The end of a spreadsheet report: "Export completely." first, then the
// book is saved; a failed save then tells "Operation error in Excel." and
// the spreadsheet choice is off for the rest of the run. The file there
// before stays unless the new book was saved whole.
class SheetWorkbook;
bool SaveRatingWorkbook(Console &console, const SheetWorkbook &book, const QString &path,
                        const ExportFeedback &feedback, int maximum);
