#pragma once

class Console;

// F8: switches every seat label between the seat-locate code and the seat
// text or student number, and remembers the choice for the current teacher.
// Refused with a message while a seat's seat-locate code is incomplete.
void ToggleSeatLabelMode(Console &console);

// Shows the seat's label of the label mode steadily: the seat-locate code
// in code mode, the seat text in text mode (a blink leaves either hidden).
void ShowSeatLabels(Console &console, int seat);
