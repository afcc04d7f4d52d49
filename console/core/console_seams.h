#pragma once

class Console;

// Where a layer below asks one above it to act (a host reply the exam
// handles, a redraw the seat map answers), it calls through a seam: a table
// of functions the lower layer owns, held in its state. The console fills
// every seam once, when it is made, from the layers that answer; this is the
// one place that knows both sides. Defined in app/console_seams.cpp.
void FillConsoleSeams(Console &console);
