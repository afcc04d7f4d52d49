#pragma once

#include <QRect>
#include <QRectF>

class Console;

// Geometry of the seat map: 8 rows of 8 or 10 seats. Seat n lies in row
// ((n - 1) div GridCols) + 1 and column ((n - 1) mod GridCols) + 1, seat 1
// at the top left. A seat is 85 x 78 pixels on a pitch of 98 x 89; the
// 80-seat grid is shifted 20 pixels to the right.
inline constexpr int SeatWidth = 85;  // R - L
inline constexpr int SeatHeight = 78; // B - T
inline constexpr int SeatPitchX = 98;
inline constexpr int SeatPitchY = 89;
inline constexpr int GridLeft = 9;
inline constexpr int GridTop = 7;
inline constexpr int WideGridShift = 20;
inline constexpr int DividerThickness = 4;

// The row and column of a seat as the paragraph above counts them.
constexpr int seatGridRow(int seat, int gridCols)
{
    return (seat - 1) / gridCols + 1;
}

constexpr int seatGridCol(int seat, int gridCols)
{
    return (seat - 1) % gridCols + 1;
}

constexpr int seatAt(int row, int col, int gridCols)
{
    return (row - 1) * gridCols + col;
}

// The rectangle of the seat in row, col as left, top, right, bottom
// (right = left + 85, bottom = top + 78: QRect's right() and bottom()).
QRect SeatRectangle(int row, int col, int siteNumber);

// The bounds of a seat's divider bar (vertical: right of the seat;
// horizontal: below it), sized so that set bars join in the gaps.
QRectF DividerBounds(bool vertical, const QRect &seat, int row, int col, int gridCols, int gridRows);

// The next seat of the setup pages' Enter walk: one grid row up, from the top
// row on to the bottom of the next column, after the last column back to the
// bottom left seat.
int NextSeatOfWalk(int seat, int gridCols, int seatCount);
// Where the walk starts: the bottom left seat.
constexpr int FirstSeatOfWalk(int gridCols, int seatCount)
{
    return seatCount - gridCols + 1;
}

// Creates and places the frame lines, help frames and divider bars of seats
// 1 to SeatCount and fills SeatPos. Every frame line is shown, every help
// line and divider hidden.
void BuildSeatGrid(Console &console);
// Destroys the grid's elements of the count the grid was built with.
void UnloadSeatGrid(Console &console);
// Colours every divider from the divider table and shows exactly the set
// ones (not right of the last column, not below the last row) while show is
// non-zero; -1 takes show from OptShowSiteLine.
void ApplyDividerColors(Console &console, int show);

// The seat-count change of the options dialogs for the seat map: the grid,
// the seat faces, the background shapes and any other loaded set are
// unloaded with the old count, the geometry is set for siteNumber (64 or
// 80), and they are built again with the new count.
void ChangeSeatCount(Console &console, int siteNumber);
