#pragma once

#include <QString>

class Console;

// Answers about the seat, student and attendance tables. A seat's student
// is SeatStudentOf (core/student_seats.h).
int CountClassStudents(Console &console);   // -1 when no class is loaded
int CountPresentSeats(Console &console, int kind); // 0: none/present/late, 1 present, 2 late
// The monitoring cycle's seats: in use, attendance neither absent nor left
// early, and a number to listen by (student number, else seat text).
bool CountsForMonitoringCycle(Console &console, int seat);
int CountMonitoringCycleSeats(Console &console);
int CountAbsentSeats(Console &console, int kind);  // 0: left early and absent, 3 absent, 4 left early
int FindStudentByLoginId(Console &console, const QString &id);

// Checks a typed score against maximum and rewrites it as sign, three-wide
// integer part, "." and one decimal ("+ 12.0"); a valid 0 and every invalid
// text become empty.
bool CheckScoreText(QString &text, int maximum);

// The next blank-separated token of line from position (1-based), moving
// position past it; atEnd tells that the line ended with this token.
QString ReadNextToken(const QString &line, int &position, bool &atEnd);
