#include "core/student_seats.h"

#include "core/console.h"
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
