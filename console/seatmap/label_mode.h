#pragma once

class Console;

// F8: switches every seat label between the seat-locate code and the seat
// text or student number, and remembers the choice for the current teacher.
// Refused with a message while a seat's seat-locate code is incomplete.
void ToggleSeatLabelMode(Console &console);
