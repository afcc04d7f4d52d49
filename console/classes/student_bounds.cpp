/*
 * Finds the highest student number that counts, scanning down from the clamped seat-row count.
 */
#include "classes/class_lists.h"

#include "classes/class_state.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/student_seats.h"

namespace {

int seatRows(const Console &console)
{
    return qBound(0, console.core.SeatCount, MaxSeats);
}

} // namespace

int LastSeatedStudentNo(Console &console)
{
    for (int student = seatRows(console); student >= 1; --student) {
        if (FindSeatOfStudent(console, student) > 0)
            return student;
    }
    return 0;
}

int LastStudentNoInClass(Console &console)
{
    // With no class name the answer comes from seats instead: if students 1 to 12 have seats among
    // 40 rows, it is 12.
    if (console.core.CurrentClass.trimmed().isEmpty())
        return LastSeatedStudentNo(console);
    for (int student = seatRows(console); student >= 1; --student) {
        if (!console.classes.Students[student].Name.trimmed().isEmpty())
            return student;
    }
    return 0;
}
