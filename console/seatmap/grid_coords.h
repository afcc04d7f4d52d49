#pragma once

class Console;

// Grid coordinates of the seat map as the grouping patterns and the seat
// numbering use them: column 1 to GridCols from the left, row 1 to GridRows
// counted from the bottom (seat 1 stands in column 1 of the top row, which
// is row 8).
void SeatToColRow(const Console &console, int seat, int &col, int &row);
int ColRowToSeat(const Console &console, int col, int row);
