#pragma once

#include "core/class_roster.h"

#include <QString>
#include <QStringList>

class Console;

// Target of FillClassCombos: the class combos of both consoles.
inline constexpr int ClassCombosOfConsoles = -1;

// The class names of a teacher's folder ("Public" for a blank name), in
// file-name order: each file whose name ends in ".Class" (any case) gives
// its name up to that extension. A missing folder is created first; an
// empty list when it cannot be.
QStringList ClassNamesOfTeacher(const Console &console, const QString &teacher);

// Lists a teacher's classes for choosing. Target -1 fills the class combos
// of both consoles (for the public classes after an empty entry) and
// enables them when they list something and no function is active, or
// disables them when they are empty; any other target gives the sorted
// list the roster window shows.
QStringList FillClassCombos(Console &console, const QString &teacher, int target);

// The checks a roster passes before it is saved, over students 1 to
// SeatCount. HasRequiredSeatCodes: true unless the options want seat codes
// (OptRefLocate) and no student has one. FindDuplicateSeatCode: the first
// trimmed seat code, in student order, that another student has too; ""
// when there is none.
bool HasRequiredSeatCodes(const Console &console, const Roster &roster);
QString FindDuplicateSeatCode(const Console &console, const Roster &roster);

// Upper bounds of the per-student loops. LastSeatedStudentNo: the highest
// student number a seat in use holds, 0 when none. LastStudentNoInClass:
// with a class chosen the highest student number with a name, else the
// same as LastSeatedStudentNo.
int LastSeatedStudentNo(Console &console);
int LastStudentNoInClass(Console &console);

// Resets the per-function operation columns of every seat (talk, screen,
// remote control, listen-in, join, sources, recorder stopped ...) and the
// marks of the seat shapes, then copies the table into both pending copies.
// Redraws nothing.
void ClearSeatOperFlags(Console &console);
