#pragma once

#include "exam/result_exports.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class Console;
class ReportGrid;

// The score sheet as a text record: a heading block of "* label : value"
// lines, the column heads, the standard answers, then one line per
// student number 1 to the last student of the class, between lines of a
// lone asterisk. Columns are counted in bytes of the ANSI code page and
// every field is filled with blanks to its width; the score stands in
// brackets. The class records read such files back.

// The lines of the file (without their line ends) for students 1 to
// lastStudent; studentDone is told each student number as its line is made.
QStringList ScoreSheetTextLines(const Console &console, const ReportGrid &sheet, const QString &fileName,
                                const QDateTime &now, int lastStudent,
                                const std::function<void(int student)> &studentDone = {});

// Writes the record of the sheet to path whole (the file there before
// stays when writing fails) and reports the end. False when not written.
bool ExportScoreSheetText(Console &console, const ReportGrid &sheet, const QString &path, const QString &fileName,
                          const QDateTime &now, const ExportFeedback &feedback);
