#pragma once

#include "core/class_roster.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class Console;

// How a roster import ended, and what its number names.
enum RosterImportResult : quint8 {
    ImportComplete = 1,    // the file was read to its end (number 0)
    ImportUnreadable = 2,  // the file cannot be opened or read (number 0)
    ImportNoName = 3,      // a line ends right after its first comma (line number)
    ImportNumberTwice = 4, // a student number was named twice (student number)
    ImportBlankName = 5,   // the name is empty or blank (student number)
    ImportNumberRange = 6, // the student number is not 1 to SeatCount (line number)
    ImportUnheldName = 7,  // a name or note the code page cannot hold (student number)
    ImportNotAFile = 8,    // a FIFO, a device or a file too large to be a roster (number 0)
};

struct RosterImport {
    int result = ImportComplete;
    int number = 0;
    // The students read before the import ended; the rest empty.
    Roster rows{};
    // Lines that look like a student's (they hold a comma and are no "'"
    // comment) but were not read, their first field not being a number.
    int skipped = 0;
    // ImportUnheldName: the characters the code page has no byte for.
    QString unheld;
};

// Reads a roster text: one student a line, "number, name, note, seat code"
// separated by commas, in the ANSI code page (or in UTF-8 or UTF-16 when
// the file starts with that byte-order mark). Lines count from 1, skipped
// ones included; a line is skipped when it is blank, has no comma, begins
// with one, or its first field holds anything but digits and blanks (header
// lines, the exported "'" lines). Names are freed of their tabs and cut to
// 12 bytes, notes to 8 characters; a seat code is kept in its normal form
// when it names a seat (CheckSeatCode), else left empty. The first faulty
// line ends the reading.
RosterImport ParseRosterText(Console &console, const QByteArray &bytes);
// The same from a file; ImportUnreadable when it cannot be read,
// ImportNotAFile for anything but a regular file of a roster's size.
RosterImport ImportClassText(Console &console, const QString &path);

// The roster as the export writes it: a heading of file name, date, time,
// teacher ("Public" for none) and class, then one line per student 1 to
// SeatCount: "'" for a student without a name, the number in two places,
// the name in 12 bytes, the note in 8 and the seat code when there is one,
// separated by " , ". Longer names and notes are written whole.
QByteArray FormatRosterText(Console &console, const Roster &roster, const QString &fileName,
                            const QString &className, const QDateTime &now);
// Writes that text whole and atomically; false when it could not be written.
bool ExportClassText(Console &console, const Roster &roster, const QString &path, const QString &className);
