#pragma once

#include <QtGlobal>

class Console;

// Background colours of the seats (the fill colour of each seat's
// background shape).

// Normal colour on every active seat that is not selected.
void ResetUnselectedSeatColors(Console &console);
// Normal colour on every seat.
void ResetSeatColors(Console &console);
// Active seats by interpreting booth: the booth colour on booth seats (kept
// when there is none), the normal colour on the others. On the booth page
// the combos decide, elsewhere the stored booth table.
void ColorSeatsByBooth(Console &console);
// The same for the inactive seats (the places without a box) by play area.
void ColorIdleSeatsByArea(Console &console);

// The colour of a seat's seat-locate region (its first part 1 to 20); a
// code outside the regions has none and keeps `otherwise`.
qint32 RegionColor(const Console &console, int seat, qint32 otherwise);
