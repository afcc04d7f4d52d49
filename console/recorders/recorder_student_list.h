#pragma once

#include <QString>
#include <QStringList>

class Console;

// The student list of the recorder windows: one entry per student number
// 1 to SeatCount that sits at a seat, the number right-aligned in three
// characters, with a class loaded followed by ". " and the student's
// trimmed name; sorted, so the numbers come in order.
QStringList RecorderStudentItems(Console &console);
// The student number of an entry: the number before its first "." (the
// whole text when it has none); 0 for a blank entry.
int RecorderStudentNumber(const QString &entry);

// The booth list of the interpreter system: for each seat 1 to SeatCount
// that belongs to a booth (SeatBoothTable holds the booth + 1), the booth
// number right-aligned in three characters; sorted, so a booth shared by
// two seats comes twice.
QStringList RecorderBoothItems(Console &console);
// The first seat of the booth an entry names; 0 for a blank entry or a
// booth without a seat.
int RecorderBoothSeat(Console &console, const QString &entry);
