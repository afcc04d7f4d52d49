#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

class Console;

// Default name (without extension) offered by the save dialog of an export:
// 2..5 "<class>(<y-m-d> <hhmm>)", 6 the same with the chart's question
// number or "All" after the class, 7 and 8 the last folder name of the
// rating folders; any other kind gives "". Dates and times use fixed
// formats, not the locale's, so the names sort the same everywhere.
QString MakeReportFileName(const Console &console, int kind, const QDateTime &now,
                           const QString &chartPart = QString());

// Deletes the file for good (or into the trash) when it exists; read-only
// files included. Nothing happens for a missing file.
void ShellDeleteFile(const QString &path, bool toRecycleBin = false);
// Deletes the folder with everything in it; True when done or when the
// folder did not exist.
bool DeleteFolderTree(const QString &path);
// Removes what interrupted saves left behind: the temporary files of atomic
// writes in the settings, class (and each teacher's), language and work
// temporary folders, in the export folders below ExIm and those the teacher
// exports to, and the scratch folders of workbooks. Run once the instance lock is held, so no other
// console is saving.
void RemoveStaleSaveFiles(const Console &console);
// Clears the read-only attribute; a missing file is ignored.
void MakeFileWritable(const QString &path);
// Empties (or creates) the file after a 50 ms wait; false when it cannot be
// created.
bool TruncateFile(Console &console, const QString &path);
// Size in bytes; -1 when the file cannot be opened.
qint64 GetFileSizeBytes(const QString &path);
// True when the name matches the pattern (upper case; "*", "?", "#" a
// digit, "[list]" and "[!list]").
bool MatchesLikePattern(const QString &name, const QString &pattern);

// "a.b.c" gives base "a" and extension "bc": every dot is dropped.
void SplitFileNameAtDot(const QString &name, QString &base, QString &extension);
// As SplitFileNameAtDot on the part after the last ":", "\" or "/".
void SplitPathFileName(const QString &path, QString &base, QString &extension);

// True when the name can be one file or folder name of ours: not empty, no
// path separator or drive colon, not "." or "..", no "..", no control
// character, short enough for a file name with its ".Class". Class,
// teacher and team names become file names.
inline constexpr int MaxFileNameBytes = 255;
bool IsSafeFileNamePart(const QString &name);
