#pragma once

#include "exam/result_exports.h"
#include "records/aggregation_family.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class Console;

// The text layout of the class records and of the aggregation totals, one
// engine for all five files: header lines "* label : value" at fixed line
// numbers (the same numbers as the workbook rows), two empty lines, the
// column heads, a rule of "-" as long as the heads, a lone "  *", one row
// per student number 1 to the last of the class, and "  *" again. Every
// field is its text followed by blanks up to its column's width in bytes
// of the ANSI code page; a text wider than its column is written whole
// with one blank after it.

// Header lines by their line number (row 1 is the first line). A listed
// line is a file name under the file count, written "  name".
struct RecordHeaderLine {
    int row = 0;
    QString text;
    bool listed = false;
};

// What differs between the lines of a text file and the rows of a sheet.
enum class RecordTarget { TextFile, Sheet };

// The name a record carries in its first header line, and the aggregation
// lists it by: its file's name without the ".txt" the save dialog adds.
QString RecordNameOfFile(const QString &fileName);

// The header lines of each file kind: the common five (file name, date,
// time, teacher, class), then the kind's own from line 10.
QList<RecordHeaderLine> RollCallRecordHeader(Console &console, const QString &fileName, const QDateTime &now,
                                             RecordTarget target);
QList<RecordHeaderLine> BonusRecordHeader(const Console &console, const QString &fileName, const QDateTime &now);
QList<RecordHeaderLine> TotalsHeader(const Console &console, RecordFamily family, const QString &fileName,
                                     const QDateTime &now, RecordTarget target);

// The whole file as lines, for students 1 to lastStudent; studentDone is
// told each student as its row is made.
QStringList RollCallRecordLines(Console &console, const QString &fileName, const QDateTime &now, int lastStudent,
                                const std::function<void(int)> &studentDone = {});
QStringList BonusRecordLines(Console &console, const QString &fileName, const QDateTime &now, int lastStudent,
                             const std::function<void(int)> &studentDone = {});
QStringList TotalsLines(Console &console, RecordFamily family, const QString &fileName, const QDateTime &now,
                        int lastStudent, const std::function<void(int)> &studentDone = {});

// The attendance mark code (1 present ... 4 left early, 0 none) that a
// roll-call record gives a student: his seat's attendance, or absent for a
// student without a seat when the roll call goes by student number.
int RollCallMarkOf(Console &console, int student);

// The writers: the file at path is replaced whole once the new one is
// complete, the progress runs over the students, and the end is reported
// ("Export completely.", or "Open file failure." with the old file kept).
// False when not written.
bool ExportBonusText(Console &console, const QString &path, const QString &fileName,
                     const ExportFeedback &feedback = {});
bool ExportTotalsText(Console &console, RecordFamily family, const QString &path, const QString &fileName,
                      const ExportFeedback &feedback = {});
