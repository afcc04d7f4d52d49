/*
 * Backs the roll-call windows with their data and actions. The dialog state is loaded from
 * ClassState, and the choice of type decides which kinds are enabled. Confirming or clearing
 * writes back to ClassState, deletes the team info and restarts the monitoring cycle. The
 * correction functions find a student's seat through FindSeatOfStudent and store the attendance
 * both in the seat's Presence and in the student's SeatCallMark. Questions use a message box of
 * style 65 and count as yes only on MsgOk.
 */
#include "classes/roll_call_dialog.h"

#include "boxcmd/mode_box_tables.h"
#include "classes/class_state.h"
#include "classes/roll_call.h"
#include "classes/seat_lookups.h"
#include "classes/teacher_files.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "seatfaces/seat_views.h"

namespace {

constexpr int StyleQuestion = 65;

bool ask(Console &console, const char *key)
{
    return ShowMessage(console, console.texts.value(key), StyleQuestion, console.texts.value("MStr_Message"), true)
           == MsgOk;
}

void restartMonitoringCycle(Console &console)
{
    // Writes 0 to slot 2 of SpyCycle, and every confirming, clearing and correcting path calls it.
    console.modeBoxTables.SpyCycle[2] = 0;
}

} // namespace

AttendanceCounts CountAttendance(Console &console)
{
    const int students = CountClassStudents(console);
    // A negative class size becomes an empty string. Argument 0 gives the totals, while 1, 2, 3
    // and 4 give the counts of that attendance value.
    return {students < 0 ? QString() : QString::number(students),
            CountPresentSeats(console, 0),
            CountAbsentSeats(console, 0),
            CountPresentSeats(console, 1),
            CountPresentSeats(console, 2),
            CountAbsentSeats(console, 3),
            CountAbsentSeats(console, 4)};
}

RollCallDialog LoadRollCallDialog(Console &console)
{
    console.runtime.dialogs.DialogConfirmed = false;
    const ClassState &c = console.classes;
    RollCallDialog d;
    // Any type other than ViewRollCall opens as take (1).
    d.type = c.RollCallType == ViewRollCall ? 2 : 1;
    ClickRollCallType(d, d.type);
    // A stored kind outside 1..3 loads as 0, meaning no kind is chosen.
    d.kind = c.RollCallKind >= 1 && c.RollCallKind <= 3 ? c.RollCallKind : 0;
    d.counts = CountAttendance(console);
    if (RollCallUnsaved(console)) {
        d.outEnabled = true;
        d.excelEnabled = console.runtime.ExcelAvailable;
    } else {
        // These run after ClickRollCallType, so without unsaved results they win over the kinds it
        // enabled.
        d.typeEnabled[2] = false;
        d.kindEnabled[2] = d.kindEnabled[3] = false;
        d.textEnabled = d.excelEnabled = false;
        d.clearEnabled = d.outEnabled = d.modifyEnabled = false;
    }
    // A fresh dialog has format 0, so it loads as 1, the text format.
    if (!(d.format == 2 && d.excelEnabled))
        d.format = 1;
    return d;
}

void ClickRollCallType(RollCallDialog &dialog, int type)
{
    dialog.type = type;
    for (int kind = 1; kind <= 3; ++kind)
        dialog.kindEnabled[size_t(kind)] = type == 1;
}

bool ConfirmRollCallDialog(Console &console, const RollCallDialog &dialog)
{
    ClassState &c = console.classes;
    if (dialog.type == 1) {
        // The question depends on whether the spot-check kind is enabled, not on the chosen kind.
        // A declined answer returns before anything changes.
        if (dialog.kindEnabled[3] && !ask(console, "MStr_NowProcessingCall"))
            return false;
        c.RollCallType = TakeTheRoll;
        c.RollCallTaken = true;
    } else {
        c.RollCallType = ViewRollCall;
    }
    // Kind 0 keeps the stored kind.
    if (dialog.kind >= 1 && dialog.kind <= 3)
        c.RollCallKind = quint8(dialog.kind);
    DeleteTeamInfo(console);
    restartMonitoringCycle(console);
    console.runtime.dialogs.DialogConfirmed = true;
    return true;
}

bool AskClearRollCall(Console &console)
{
    if (!ask(console, "MStr_ClearCallingData"))
        return false;
    DeleteTeamInfo(console);
    restartMonitoringCycle(console);
    ClearRollCall(console);
    // Set after ClearRollCall, so the new kind is what the next dialog shows.
    console.classes.RollCallKind = NewRollCall;
    return true;
}

QList<CorrectionEntry> AttendanceCorrectionList(Console &console)
{
    QList<CorrectionEntry> list;
    // Students run from 1 to SeatCount2, clamped to MaxSeats, and those without a seat are
    // skipped.
    for (int student = 1; student <= qBound(0, console.core.SeatCount2, MaxSeats); ++student) {
        if (FindSeatOfStudent(console, student) > 0)
            list.append({student, QStringLiteral("%1.  %2")
                                      .arg(student, 4)
                                      .arg(console.classes.Students[student].Name.trimmed())});
    }
    return list;
}

int StudentAttendance(Console &console, int student)
{
    const int seat = FindSeatOfStudent(console, student);
    return seat > 0 ? int(console.classes.Presence[seat].State) : -1;
}

bool StoreAttendanceCorrection(Console &console, int student, int state)
{
    // This runs before the checks, so even a refused correction restarts the cycle.
    restartMonitoringCycle(console);
    const int seat = FindSeatOfStudent(console, student);
    // Only 1 (Present) to 4 (LeftEarly) are accepted, so 0 and BoxAnswered are refused.
    if (seat <= 0 || state < Present || state > LeftEarly)
        return false;
    console.classes.Presence[seat] = {quint8(state), quint8(state)};
    console.classes.SeatCallMark[student] = qint16(state);
    // The seat is redrawn in the idle view whatever function runs.
    DrawSeatsIdle(console, seat, false);
    return true;
}

void ShowFinalRollCallPictures(Console &console)
{
    ClassState &c = console.classes;
    // The kind is put back after drawing, so only the pictures see ContinuousRollCall.
    const quint8 kept = c.RollCallKind;
    c.RollCallKind = ContinuousRollCall;
    ShowSeatAttendance(console);
    c.RollCallKind = kept;
}
