#pragma once

#include <QList>
#include <QString>

#include <array>

class Console;
class QWidget;

// What the roll-call windows show and decide, apart from the windows: the
// attendance counts, the choices of the roll-call window, the attendance
// correction list and the report's final pictures.

// The seven counts of the outline, present and absent tabs.
struct AttendanceCounts {
    QString all;       // class size; empty while no class is chosen
    int attend = 0;    // every seat in use that is not absent or left early
    int noAttend = 0;  // absent and left early
    int present = 0;
    int late = 0;
    int absent = 0;
    int leftEarly = 0;
};
AttendanceCounts CountAttendance(Console &console);

// The roll-call window (CallingEnterForm). Options are numbered as their
// values: type 1 take a roll call, 2 view; kind 1 new, 2 continued, 3 spot
// check; format 1 text, 2 spreadsheet (0 none).
struct RollCallDialog {
    int type = 1;
    int kind = 0;
    std::array<bool, 3> typeEnabled{true, true, true};    // index 1, 2
    std::array<bool, 4> kindEnabled{true, true, true, true}; // index 1 to 3
    int format = 0;
    bool textEnabled = true;
    bool excelEnabled = true;
    bool outEnabled = false;
    bool clearEnabled = true;
    bool modifyEnabled = true;
    AttendanceCounts counts;
};

// DialogConfirmed false; the type and kind in force selected; without
// unsaved results only a new roll call can be taken; the text format
// unless the spreadsheet one is offered and chosen.
RollCallDialog LoadRollCallDialog(Console &console);
// A type picked: the kinds can be chosen only for a roll call that is
// taken.
void ClickRollCallType(RollCallDialog &dialog, int type);
// Call: with results that a new roll call would replace, the teacher is
// asked first (false, nothing changed, when the answer is not OK). Then
// the type, kind and taken flag are set, the team file of the class is
// deleted, the monitoring cycle starts from the first student again, and
// DialogConfirmed is set.
bool ConfirmRollCallDialog(Console &console, const RollCallDialog &dialog);
// The attendance clear of the roll-call windows: asks first; on OK the
// team file and the monitoring start go, the roll call is cleared (seat
// map redrawn, seats selected, the second box line's calls cleared) and a
// new roll call is proposed. False when the teacher declined.
bool AskClearRollCall(Console &console);
// The attendance correction list (CallModifyForm): one entry per student
// with a seat in use, "   7.  Name", in ascending student number.
struct CorrectionEntry {
    int student = 0;
    QString text;
};
QList<CorrectionEntry> AttendanceCorrectionList(Console &console);
// The attendance (0 to 4) of the student's seat; -1 when the student has
// no seat in use.
int StudentAttendance(Console &console, int student);
// Stores a correction (1 to 4) at once: the seat's reply and attendance,
// the student's SeatCallMark, the monitoring start back to the first
// student, the seat redrawn. False when the student has no seat.
bool StoreAttendanceCorrection(Console &console, int student, int state);

// The report's pictures: every seat as in a continued roll call (present
// red, whatever the kind); the kind is kept.
void ShowFinalRollCallPictures(Console &console);
