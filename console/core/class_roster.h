#pragma once

#include "core/seat_tables.h"

#include <QString>

#include <vector>

// One student of the loaded class, by student number 1 to 80.
struct StudentRow {
    QString Name;    // at most 12 bytes of the ANSI code page
    QString Locate;  // seat-locate code "row-column"
    QString Note;    // also the school student number the boxes log in with
    QString Extra;   // kept as read; the console never sets it
};
// A class roster by student number 1 to 80 (row 0 unused).
using Roster = PerSeat<StudentRow>;

// Attendance per seat: the box's answer to the current roll call (5 when the
// box answered or logged in) and the attendance state (0 none, 1 present,
// 2 late, 3 absent, 4 left early).
struct PresenceRow {
    quint8 BoxAnswer = 0;
    quint8 State = 0;
};

// The class's roster and roll call as the host link, the box commands, the
// seat map and the panel read them (console.roster); the class subsystem's
// state derives from it and keeps the rest.
struct ClassRoster {
    PerSeat<StudentRow> Students;
    PerSeat<PresenceRow> Presence{};
    // Attendance per student number 1 to 80 (0 to 4 as in Presence), so
    // that it follows a student who moves to another seat.
    PerSeat<qint16> SeatCallMark{};
    bool RollCallTaken = false;
    // A roll call is open (function 1 item 1).
    bool RollCallRunning = false;

    // Colour of each broadcast group or exercise team by number (entry 0
    // unused; grows with the numbers handed out), and the palette row handed
    // out last (0 when a new grouping starts).
    std::vector<qint32> GroupColors = std::vector<qint32>(41);
    int LastPaletteIndex = 0;
    quint8 RollCallType = 0; // 1 take the roll, 2 view only
    quint8 RollCallKind = 0; // 1 new roll call, 2 continuous roll call, 3 spot check
    bool CallButtonOn = true;
    // True as the start-up leaves it (help calls accepted).
    bool BoxHelpMode = true;
    // The value the cursor box of a grid editor last left passed its check
    // (the seat map's seat-code check sets it for the roster's seat codes).
    bool CellValueAccepted = false;
};
