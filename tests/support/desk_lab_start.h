#pragma once

#include "core/seat_tables.h"

#include <functional>

class FakeHostConsole;

// Seats 1 to seats given their desks in the lab's stored seat-locate table,
// the table in memory left empty so that the start reads them; then the
// console started as the program starts, its main window shown, teacher
// Ann and her class 1A (students 1 to `students`) picked in the selectors,
// and the frames and messages of the start done with.
void StartLabAtDesks(FakeHostConsole &lab, int seats, const std::function<SeatLocateRow(int)> &deskOf,
                     int students = 64);
