#pragma once

#include "seatmap/seat_controls.h"

class Console;

// The seat allocation page: per seat a row box and a column box (1 to 20).
// KeyPress returns the key to use (0: swallowed).
int SeatLocateKeyPress(Console &console, SeatElement element, int seat, int key);
// Range check and acceptance; a changed row recolours the seat by its row.
void SeatLocateLostFocus(Console &console, SeatElement element, int seat);

// "Match M code": copies every seat's stored seat-locate code into its ZYL
// code boxes on the box-code page, after a question; refuses when a desk lies
// beyond ZYL row 8 or column 12.
void MenuLocateMap_Click(Console &console);
