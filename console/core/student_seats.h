#pragma once

#include "core/seat_tables.h"

class Console;

// A seat's student is the box login's (seat column 3) when there is one,
// else the roster's (column 2).
inline int SeatStudentOf(const SeatInfoRow &row)
{
    return row.StudentNo != 0 ? row.StudentNo : row.SeatText;
}

// The first active seat of a student, 0 when none.
int FindSeatOfStudent(Console &console, int student);
// The student of an active seat, 0 for a seat outside the lab or not in use.
int GetSeatStudentNo(Console &console, int seat);
