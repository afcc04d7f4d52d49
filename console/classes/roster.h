#pragma once

#include "core/seat_tables.h"

#include <QString>

// One student of the loaded class, by student number 1 to 80.
struct StudentRow {
    QString Name;    // at most 12 bytes of the ANSI code page
    QString Locate;  // seat-locate code "row-column"
    QString Note;    // also the school student number the boxes log in with
    QString Extra;   // kept as read; the console never sets it
};
// A class roster by student number 1 to 80 (row 0 unused).
using Roster = PerSeat<StudentRow>;
