/*
 * Maps seats to students and back over the seat table. Only the first SeatCount seats are looked
 * at, clamped to 0..MaxSeats, and the lookups count only active seats. Seat and student numbers
 * start at 1, and 0 means none.
 */
#include "core/student_seats.h"

#include "core/class_roster.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/seat_tables_state.h"

namespace {

int seatRows(const Console &console)
{
    return qBound(0, console.core.SeatCount, MaxSeats);
}

} // namespace

int FindSeatOfStudent(Console &console, int student)
{
    for (int seat = 1; seat <= seatRows(console); ++seat) {
        const SeatInfoRow &row = console.seats.SeatInfo[seat];
        if (row.Active && SeatStudentOf(row) == student)
            return seat;
    }
    return 0;
}

int GetSeatStudentNo(Console &console, int seat)
{
    if (!isSeatNumber(seat) || !console.seats.SeatInfo[seat].Active)
        return 0;
    return SeatStudentOf(console.seats.SeatInfo[seat]);
}

void RestoreSeatAttendance(Console &console)
{
    ClassRoster &c = console.roster;
    const int n = seatRows(console);
    // For each student, the first seat whose StudentNo is that student takes the student's
    // SeatCallMark as its presence state. A student with no such seat changes nothing.
    for (int student = 1; student <= n; ++student) {
        for (int seat = 1; seat <= n; ++seat) {
            if (console.seats.SeatInfo[seat].StudentNo == student) {
                c.Presence[seat].State = quint8(c.SeatCallMark[student]);
                break;
            }
        }
    }
}
