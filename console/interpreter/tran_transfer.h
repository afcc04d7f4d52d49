#pragma once

#include "interpreter/interpreter_state.h"

#include <QString>

#include <array>

class Console;

// The transfers between the interpreter's channel recorders and the PC.
// Each is a job of the one USB link cycle (usbxfer/usb_link_cycle.h): its
// channels are the cycle's boxes, one pass without retries, report log or
// recorder-mode frames. The channel recorders are linked with "L" "A" n
// and unlinked with "l" "B" n; a booth's homework comes from the box of a
// seat in that booth, and every box is unlinked after it. A run writes
// into the window's view (TranView) and ends by returning the window to
// idle (StopTranTransfer).

// The title of a channel in the step captions: "Kiosk No. 3", the audio
// source, the teacher; empty for any other number.
QString TranChannelTitle(const Console &console, int channel);
// "<title>   -><step text>" of a step, the caption maker of the runs.
QString TranStepCaption(const Console &console, int channel, const char *stepTextKey);

// The result line of a channel: two blanks, its name in a column of width
// bytes (24, 25 for the room), two blanks, then "E:", two blanks, the
// files copied in two and " OK"; or eight blanks and " ?" when its
// recorder was not found (or its files could not be copied).
QString TranResultLine(const Console &console, const TranChannelRow &row, int width);
// The result lines of every channel the last run of that kind tried.
QStringList TranResultLines(const Console &console, TranRunKind kind);

// The folder a backup or collection writes: the voice folder and the
// class-and-date name.
QString TranRunFolder(const Console &console);

// The run of the window's kind over the channels its Start chose; ends
// with the window back to idle.
void RunTranTransfer(Console &console, TranRunKind kind);

// Copies one channel between its recorder's drive (a letter) and its
// folder on the PC; real false writes (or, towards the recorder, counts)
// the segment files without touching a drive. Stopped when StopRequested
// turned true meanwhile. A channel whose files could not all be copied is
// shown failed ("?"); towards the PC its earlier folder is then kept.
enum class TranCopyEnd { Done, Failed, Stopped };
TranCopyEnd CopyRecorderChannelFiles(Console &console, int channel, const QString &drive, bool real);
TranCopyEnd CopyRoomChannelFiles(Console &console, int channel, const QString &drive, bool real);
TranCopyEnd CopyChannelFilesToRecorder(Console &console, int channel, const QString &drive, bool real);

// The window's stop handling (StopScanSub): a channel left in the middle
// of its cycle gets its pause and its unlink (the channel that was linked;
// every recorder when none is known; every box for the room), without the
// window's events running; then the window is idle again.
void StopTranTransfer(Console &console);
// The Stop button: the run ends after the channel in hand; a second press
// returns to idle at once.
void TranStopClick(Console &console);

// Start of the backup (VoiceToPc) or the collection (RoomToPc) with the
// channels ticked and the range shown (put in order): the transfer list
// takes them, the voice folder window names the run's folder (Cancel ends
// here), the folder gets Target.Par and RecList.Par, and the run goes.
void StartTranCopy(Console &console, TranRunKind kind, const std::array<bool, TranChannelCount + 1> &ticked,
                   int first, int last);
// Start of the load from a stored voice folder: its transfer list and
// examinee list are read in, the channels and segments they choose are
// marked, and the run goes.
void StartTranLoad(Console &console, const QString &folder);
