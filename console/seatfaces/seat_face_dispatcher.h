#pragma once

class Console;

// Draws one seat for one display state 1 to 103: the seat's background
// colour by the current function's colouring rule, then the face of the
// state, then the label colours by the seat's network link. Nothing is
// drawn once the console has begun to close. A state outside 1 to 103
// draws no face; the colours are still applied.
void ShowSeatOperLayout(Console &console, int seat, int state);
