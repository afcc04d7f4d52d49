#pragma once

#include "records/aggregation_family.h"

#include <QString>

class Console;

// Reading saved records back into an aggregation. Records of every kind
// share one layout: header lines "* label : value" (the k-th header line
// is the k-th value, whatever its label), then a data area between two
// lines that hold a lone "*". Data rows are read by blank-separated tokens
// (roll calls: number, name, school number, mark) or by the value between
// the first "[" and "]" (score sheets and bonus records), so a record
// imports whatever language wrote it. Teacher and class must be the
// console's (or "Public" when none is chosen).

enum ImportResult : int {
    Imported = 1,
    ImportFailed = 2,    // also: the aggregation is full, the file unreadable
    AlreadyImported = 3, // a listed file carries the same name
    TeacherDiffers = 4,
    ClassDiffers = 5,
    NoDataArea = 6,
    NoRegularFile = 7, // a folder, a named pipe or a device: nothing is read
    FileTooLarge = 8,  // larger than MaxRecordFileBytes: nothing is read
};

// The largest file read as a record. A record the console writes holds a
// dozen header lines and one line per student, 80 at most: a few
// kilobytes. 1 MB leaves room for records edited by hand, and a file the
// teacher picks by mistake (a video, a disk image) is refused unread.
inline constexpr qint64 MaxRecordFileBytes = 1024 * 1024;

// Imports folder/fileName into the family's first free slot (FirstFreeSlot),
// reading it through the bounded reader (platform/import_file.h).
// A file that fails takes everything it added back with it: the totals
// always equal the listed files.
ImportResult ImportRecord(Console &console, RecordFamily family, const QString &folder, const QString &fileName);
// The lowest slot not in use, 0 when all 200 are.
int FirstFreeSlot(const AggregationTables &tables);

// The text key of the message the Import button shows for a result (none
// for Imported).
const char *ImportResultMessageKey(ImportResult result);
