#pragma once

class Console;

// Every active row 1 to 80 (also rows above SeatCount left active by an
// earlier, larger layout) selected in the table and both copy columns.
void SelectAllActiveSeats(Console &console);

// The first active seat whose pending flag is set: previous -1 reads the
// committed copy, any other value the new one; 0 when none.
int FindSeatByFlag7(const Console &console, int previous);   // remote control
int FindSeatByFlag24(const Console &console, int previous);  // translation
int FindSeatByTalkFlag(const Console &console, int previous);
