#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Console;

// What the exports of the exam results share: the heading block, the save
// dialog's filters, the checks before a file is replaced, the folder
// memory and the end of an export.

enum class ExportFormat { None, Text, Spreadsheet };

// What an export shows on its window while it runs; either may be unset.
struct ExportFeedback {
    std::function<void(int value, int maximum)> progress;
    std::function<void()> restorePointer; // the window's normal pointer again
};

// One line of the heading block: label, " : " and value, at its line of
// the text files and row of the workbooks (2 file name, 4 date, 5 time,
// 7 teacher, 8 class, 10 type, 11 questions collected, 12 full mark).
struct HeadingLine {
    int row = 0;
    QString text;
};
QList<HeadingLine> ExportHeading(const Console &console, const QString &fileName, const QDateTime &now);
// The first five lines, which every class record carries: file name,
// date, time, teacher and class ("Public" for none).
QList<HeadingLine> RecordHeading(const Console &console, const QString &fileName, const QDateTime &now);
// The trimmed label, " : " and the value.
QString LabelledValue(const Console &console, const char *key, const QString &value);

// The save dialog's filters for a format: its own, then all files.
QStringList ExportFilters(ExportFormat format);
// The extension the format's filter shows (".txt", ".xlsx").
QString ExportExtension(ExportFormat format);

// The path split into its folder and bare file name.
struct ExportTarget {
    QString path;
    QString folder;
    QString fileName;
};
ExportTarget SplitExportPath(const QString &path);

// True when a file at the path exists and may not be replaced (read-only,
// or not a file): the export then writes nothing.
bool TargetRefusesReplace(const QString &path);

// The folder of the export becomes the export's folder (ScoreOutFolder for
// the scores), and with remembered folders the current teacher's in the
// export's teacher column, unless it lies on drive A.
struct FolderState;
void RememberExportFolder(Console &console, const ExportTarget &target, QString FolderState::*folder,
                          int teacherColumn);

// The end of an export: the progress full and a short wait, the pointer
// and the cursor released, then "Export completely." when the file was
// written, or the message of failureKey when it was not; the progress
// back at 0.
void FinishExport(Console &console, const ExportFeedback &feedback, bool written, const char *failureKey,
                  int maximum);

// Texts joined by CR LF, each line ended, in the ANSI code page.
QByteArray AnsiTextFile(const Console &console, const QStringList &lines);
