#pragma once

#include <QDate>
#include <QString>

#include <functional>

class Console;
struct SubmitJob;
struct SubmitSeatRow;

// The work collection's table of students and what the collection window
// lists of it.

// The default name of a class folder: the class name trimmed, or "Public",
// then the date as "(2024-5-6)".
QString MakeSubmitFolderName(const QString &className, const QDate &today);
QString MakeSubmitFolderName(Console &console);

// A name in a column of the transfer windows' lists: cut to bytes - 1
// bytes of the code page and "_" when longer than bytes, else padded with
// blanks to bytes.
QString NameColumn(const Console &console, const QString &name, int bytes);

// ResetSubmitState and SetSubmitLastSeat: usb_transfer.h. Unless kept, the
// choice goes back to students 1 to the last seated one (only the first
// with the one-box demonstration), no segment, today's folder name.

// A collection's table emptied; unless keep, its choice back to the
// defaults too (ResetSubmitState: the open collection's).
void ResetSubmitJob(Console &console, SubmitJob &job, bool keep);

// Row n (1-80) takes student n's name and seat and the status: a drive
// letter or "?"; no files yet.
void SetSubmitSeatStatus(Console &console, int student, const QString &status);

// The start of a status line: the student number and "."; with a class
// loaded the student's name after it, cut to 19 bytes and "_" when longer
// than 20, padded to 20.
QString SubmitLineStart(const Console &console, const SubmitSeatRow &row);
// One line of the status list; empty when onlyDone leaves the row out (a
// box still unanswered, or one that gave no file). With a class loaded the
// student's name comes after the number, cut to 19 bytes and "_" when
// longer than 20, padded to 20. An unanswered box reads "The box is busy"
// until the last pass is over, then "?".
QString SubmitStatusLine(const Console &console, const SubmitSeatRow &row, int pass, bool onlyDone);

// Writes row n's line into the window's list, or, for n 0, lists every row
// again from an empty list.
void ShowSubmitStatusList(Console &console, int student, int pass, bool onlyDone);
// The same with the lines a transport makes of its rows (empty: none).
void ShowSubmitRows(Console &console, int student, const std::function<QString(const SubmitSeatRow &)> &line);
