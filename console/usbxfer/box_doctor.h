#pragma once

#include <QString>
#include <QtGlobal>

class Console;
struct DoctorRow;

// The box diagnosis: the recorder storage of a range of boxes is switched
// onto the hub one box at a time, and each box is reported OFF (its drive
// never came), NG (the drive is smaller than a box's storage can be) or OK.
// A job of the link cycle (usb_link_cycle.h): one pass, no retries, no
// log, no recorder-mode frames; the drive is looked for on the expected
// letters, the switch-off addresses all boxes, and the reference of the
// drives is taken before each box once the previous one's drive has gone.
// The NG boxes can then be formatted.

// A box's storage whose volume is not larger than this is broken.
inline constexpr qint64 BoxStorageMinimumBytes = 8LL * 1024 * 1024;

// The rows of a run: student numbers first to last, first alone when last
// is 0; the rest of the table cleared.
void FillDoctorTable(Console &console, int first, int last);
// The rows in use (up to the first number 0).
int DoctorRows(const Console &console);

// The report line of a row: " ", the number right-aligned in 2 and "." and
// (with a class loaded) the name, as a field of 15 bytes cut with "_",
// two blanks, OFF / NG / OK.
QString DoctorStatusLine(const Console &console, const DoctorRow &row);

// The run over the table; Stop (StopRequested) ends it at once. Without the
// hardware (OptSkipHardwareCopy) every box is OK after half the unlink
// wait, and nothing is sent.
void RunBoxDiskCheck(Console &console);

// The NG rows of the last run.
int CountNgBoxes(const Console &console);
// Formats the storage of the NG boxes whose drive showed the box's marker
// file; a drive without it was not known to be the box and is left alone.
void RepairNgBoxes(Console &console);
