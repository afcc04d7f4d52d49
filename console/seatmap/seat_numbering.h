#pragma once

class Console;

// The automatic numbering of the seats with a box code (seat table column 2)
// and, with a class chosen, the placing of the roster on the seats (column
// 3). The lines of the room are the seats sharing a first seat-locate part;
// the second part is the place in the line.
//
//   1  across the lines, place by place, lines found from the left
//   2  across the lines, place by place, lines found from the right
//   3  along each line in place order, lines found from the left
//   4  along each line in place order, lines found from the right
//
// Any other order does nothing at all.
void NumberSeats(Console &console, int order);

void NumberSeatsHorizontalLeft(Console &console);
void NumberSeatsHorizontalRight(Console &console);
void NumberSeatsVerticalLeft(Console &console);
void NumberSeatsVerticalRight(Console &console);
