#pragma once

class Console;

// True as soon as a seat 1 to SeatCount has a first or second VOQ box code
// (blanks trimmed); false on a first run, when no box is set up.
bool HasAnyBoxCode(const Console &console);
