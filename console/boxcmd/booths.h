#pragma once

#include "platform/settings_text.h"

#include <QString>

class Console;

// The booths of the interpreter system and the examinee list that names
// who sits in booths 1 to 6 per segment (Console::settings.ExamineeList:
// row 1 to 14 a transfer channel, cell 0 its enabled flag, cells 1 to 20
// the segments).

// Booths the examinee list and the backup window offer.
inline constexpr int FirstListedBooth = 1;
inline constexpr int LastListedBooth = 6;

// The booth of a seat as its label 0 to 9 (the booth page's list position
// minus 1); -1 when the seat is in no booth.
int SeatBooth(const Console &console, int seat);

// An examinee entry: the student number right-aligned in two characters,
// ".", two blanks and the trimmed name (" 3.  Ann").
QString MakeExamineeEntry(int studentNo, const QString &name);
// The student number an entry starts with: the number before its first
// "." when that "." is not the first character; 0 when there is none.
int ExamineeStudentNo(const QString &entry);

// The examinee list's cell of a transfer channel (1 to 14) and segment
// (0: the channel's enabled flag, 1 to 20 the segments).
SettingsCell &ExamineeCell(Console &console, int channel, int segment);

// The name part of an examinee list entry ("12.  Ann" gives "Ann"): the
// trimmed text after the first "." of the trimmed entry; the whole trimmed
// entry when it has no "."; the trimmed text before it when that "." ends
// the entry.
QString GetBoothLabelText(const QString &text);

// The name of the examinee of the seat's booth in the current segment,
// shown on the interpreter faces with the audio integrator; empty for other
// booths, without the integrator and for a blank entry.
QString SeatExamineeName(const Console &console, int seat);

// In the interpreter function with the audio integrator: the seat's
// student is an examinee of booths 1 to 6 in the current segment.
bool IsSeatInBoothList(Console &console, int seat);
