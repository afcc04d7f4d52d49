#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class Console;
class ReplyFrame;
struct HostReply;

// Attendance states of a seat (Presence .State) and of a student
// (SeatCallMark); a box's answer to the running roll call is BoxAnswered in
// Presence .BoxAnswer.
enum Attendance : quint8 {
    NotTaken = 0,
    Present = 1,
    Late = 2,
    Absent = 3,
    LeftEarly = 4,
    BoxAnswered = 5,
};

// Roll-call kinds (RollCallKind) and types (RollCallType).
enum RollCallKindValue : quint8 { NewRollCall = 1, ContinuousRollCall = 2, SpotCheck = 3 };
enum RollCallTypeValue : quint8 { TakeTheRoll = 1, ViewRollCall = 2 };

// A roll call was taken whose results were not saved.
bool RollCallUnsaved(Console &console);

// Every seat's and student's attendance back to nothing; the roll-call
// settings to a new roll call that is taken, not running, nothing unsaved.
void ClearAttendance(Console &console);
// ClearAttendance, no roll taken any more, the seat map drawn without a
// function, every seat in use selected again, the second box line's call
// state cleared.
void ClearRollCall(Console &console);

// The end of a roll call: each seat in use turns its answer into its
// attendance by the kind of roll call and what it had before, and its
// answer is emptied; each seated student keeps the seat's attendance in
// SeatCallMark. Nothing happens when the roll call was only viewed.
void EvaluateRollCall(Console &console);
// After the seats were numbered anew: each student's attendance goes to
// the first seat that now holds the student.
void RestoreSeatAttendance(Console &console);
// The attendance picture and tooltip of every seat's Call_Image.
void ShowSeatAttendance(Console &console);

// A box reports in while its seat is absent or left early: the seat
// becomes present and is redrawn in the current function's view. Refused
// (false, nothing changes) in the in-class phone and material-making
// functions.
bool MarkSeatPresent(Console &console, int seat);
// Whether a box login of the student at the seat must be refused: the
// student sits at another seat in use already, or student or seat is 0.
bool IsStudentSeatedElsewhere(Console &console, int student, int seat);

// The boxes' check-ins.
// A box checked in: the seat's roll-call picture takes the "linked" picture
// and the tooltip.
void ShowSeatCallMark(Console &console, int seat, const QString &tooltip);
// The instant roll call takes a seat's call key ("F") while the roll-call
// button is on outside the system settings: an absent seat or one that left
// early is present again and the boxes' call lamps go out. False when the
// frame is not such a check-in or the seat could not be marked.
bool ClaimInstantRollCall(Console &console, const ReplyFrame &frame);
// Reply mode 13: a student logged in at a box with the school student
// number (up to 10 characters from offset 3); the seat takes the student
// and shows the check-in, unless the student sits elsewhere already.
void HandleStudentLoginReply(Console &console, const HostReply &reply);

// Lets the boxes' call keys raise help requests (on) or not (off: the
// waiting requests are dropped). The call keys of the boxes follow, except
// while the roll-call item runs, which keeps them as the roll call set them.
void SetBoxHelpMode(Console &console, bool on);

// The record of the seats the students logged in at with their school
// student numbers, written (whole, atomically) to the seat-information
// folder as "<class>(<date> <time>).txt" when a class is chosen and logins
// by school student number are on. The name of the file written; empty when
// nothing was written.
QString WriteSeatAllocationRecord(Console &console);
// The record's bytes for a file name and a moment (ANSI code page, CR LF).
QByteArray FormatSeatAllocationRecord(Console &console, const QString &fileName, const QDateTime &now);
