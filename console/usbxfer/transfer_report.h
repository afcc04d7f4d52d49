#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

class Console;

// The plain-text logs of the USB transfer runs under the program's Report
// folder: Turnin/ for the work collection, Download/ for the material
// download. Each run appends its record to the current file of its kind;
// UsbReportIndex.Par names the current files and counts the runs in them,
// and after 1000 runs a kind starts a new file. Lines are in the ANSI code
// page, ended by CR LF, only ever appended.
//
// Dates and times in the logs and in the file names use fixed formats, the
// same on every PC: the date as yyyy/M/d, the time as HH:mm:ss, the file
// name suffix "(yyyy-M-d HHmmss).txt".

enum class TransferLog { Turnin, Download };

// Events of a run: 1 run start, 2 repeat start, 3 repeat end (the boxes
// that failed), 4 hub reset, 5 run end.
enum TransferLogEvent : int {
    RunStartEvent = 1,
    RepeatStartEvent = 2,
    RepeatEndEvent = 3,
    HubResetEvent = 4,
    RunEndEvent = 5,
};

// What the run-start record says of a run's range.
struct TransferRunRange {
    // Student numbers; last 0 for a single box.
    int firstStudent = 0;
    int lastStudent = 0;
    // Turn-in: a segment range, or (0, 0) and the texts of the single
    // segment boxes. Download: firstSegment is the one segment.
    int firstSegment = 0;
    int lastSegment = 0;
    QStringList singleSegments;
};

// A run is logged in a file after this many runs.
inline constexpr int ReportRunsPerFile = 1000;

// "(2024-5-6 100503).txt" from the console's clock.
QString MakeTimestampSuffix(Console &console);
// LoadUsbReportIndex (usb_transfer.h), at start-up: fresh names and counts
// 0, then the index file read over them as far as it goes; a missing or
// damaged file keeps the rest of the fresh values.
// Writes the whole index atomically when its values differ from what its
// file holds; false when the write failed.
bool SaveUsbReportIndex(Console &console);

// Appends one event of a run to the current log of its kind and saves the
// index (written only when the event changed its values: a run's start
// counts the run, the 1000th starts a new file). No failure reaches the user or the run: an event that cannot be
// written is dropped.
void WriteTransferReport(Console &console, TransferLog log, int event, const TransferRunRange &range = {});

// The path of the current log of a kind.
QString TransferReportPath(const Console &console, TransferLog log);
// Per student number the failures of the current repeat of a kind.
std::array<qint16, 81> &TransferFailureCounts(Console &console, TransferLog log);
// Per student number: the box's last failure of the current repeat was a
// drive refused for want of the box's marker, not a box that never
// answered.
std::array<bool, 81> &TransferRefusals(Console &console, TransferLog log);
