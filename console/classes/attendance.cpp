#include "classes/roll_call.h"

#include "boxcmd/connect_sub.h"
#include "classes/class_state.h"
#include "core/active_seats.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"
#include "hostlink/transmission_log.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_table_ops.h"

#include <array>

namespace {

int seatRows(const Console &console)
{
    return qBound(0, console.core.SeatCount, MaxSeats);
}

// The attendance a roll call leaves, by whether the seat answered, the kind
// of roll call (1 new, 2 continuous, 3 spot check) and the attendance
// before (0 to 4). A new roll call decides afresh, a continuous one only
// adds presence, a spot check tells late from present and left early from
// absent.
using ByPrevious = std::array<quint8, 5>;
constexpr std::array<std::array<ByPrevious, 4>, 2> RollCallOutcome{{
    // did not answer
    {{
        {NotTaken, Present, Late, Absent, LeftEarly}, // kind 0: no roll call, no change
        {Absent, Absent, Absent, Absent, Absent},
        {NotTaken, Present, Late, Absent, LeftEarly},
        {Absent, LeftEarly, LeftEarly, Absent, Absent},
    }},
    // answered
    {{
        {NotTaken, Present, Late, Absent, LeftEarly},
        {Present, Present, Present, Present, Present},
        {Present, Present, Present, Present, Present},
        {Present, Present, Present, Late, Late},
    }},
}};

// The view a seat is redrawn in when it reports in, by function 0 to 6;
// the other functions leave the seat as drawn.
using SeatRedraw = void (*)(Console &, int, bool);
constexpr std::array<SeatRedraw, 7> ReportInRedraw{
    DrawSeatsIdle, nullptr, DrawSeatsTuition, DrawSeatsExercise, DrawSeatsBroadcast, DrawSeatsFreeMusic,
    DrawSeatsExam,
};

} // namespace

bool RollCallUnsaved(Console &console)
{
    return console.classes.RollCallUnsaved;
}

void ClearAttendance(Console &console)
{
    ClassState &c = console.classes;
    for (int seat = 1; seat <= seatRows(console); ++seat)
        c.Presence[seat] = {};
    for (int student = 1; student <= seatRows(console); ++student)
        c.SeatCallMark[student] = 0;
    c.RollCallType = TakeTheRoll;
    c.RollCallKind = NewRollCall;
    c.RollCallUnsaved = false;
    c.RollCallRunning = false;
}

void ClearRollCall(Console &console)
{
    ClearAttendance(console);
    console.classes.RollCallTaken = false;
    RefreshSeatMap(console, 0, 0);
    SelectAllActiveSeats(console);
    ConnectSub::SendZylCallClear(console, true);
    EndLogLine(console);
}

void EvaluateRollCall(Console &console)
{
    ClassState &c = console.classes;
    if (c.RollCallType == ViewRollCall)
        return;
    const int kind = c.RollCallKind <= SpotCheck ? int(c.RollCallKind) : 0;
    for (int seat = 1; seat <= seatRows(console); ++seat) {
        if (!console.seats.SeatInfo[seat].Active)
            continue;
        PresenceRow &p = c.Presence[seat];
        const int before = p.State <= LeftEarly ? int(p.State) : 0;
        p.State = RollCallOutcome[p.BoxAnswer == BoxAnswered ? 1 : 0][size_t(kind)][size_t(before)];
        p.BoxAnswer = 0;
    }
    for (int seat = 1; seat <= seatRows(console); ++seat) {
        const int student = console.seats.SeatInfo[seat].StudentNo;
        if (isSeatNumber(student))
            c.SeatCallMark[student] = c.Presence[seat].State;
    }
}

bool MarkSeatPresent(Console &console, int seat)
{
    const int function = console.core.CurrentFunction;
    if (function == 8 || function == 9 || !isSeatNumber(seat))
        return false;
    console.classes.Presence[seat] = {Present, Present};
    if (function >= 0 && function < int(ReportInRedraw.size()) && ReportInRedraw[size_t(function)])
        ReportInRedraw[size_t(function)](console, seat, false);
    return true;
}

bool IsStudentSeatedElsewhere(Console &console, int student, int seat)
{
    if (student <= 0 || seat <= 0)
        return true;
    for (int other = 1; other <= MaxSeats; ++other) {
        const SeatInfoRow &row = console.seats.SeatInfo[other];
        if (other != seat && row.Active && row.SeatText == student)
            return true;
    }
    return false;
}
