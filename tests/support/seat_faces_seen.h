#pragma once

#include <QList>

class Console;

// The face each seat shows, read back from its controls. Marking moves the
// face controls of every seat to a place no face puts them; a face drawn
// after that puts its controls back on the seat. Which display state a
// seat shows is asked of the faces themselves: drawing the face of state s
// once more over the seat changes none of its controls exactly when the
// seat already shows the face of s.

void MarkSeatFacesUndrawn(Console &console);

// The display states whose face the seat shows (several where states draw
// the same face); empty when no face was drawn on it since the mark or
// when what it shows is no face as a whole. The seat is left as it was.
QList<int> SeatFaceStates(Console &console, int seat);

inline bool SeatFaceDrawn(Console &console, int seat)
{
    return !SeatFaceStates(console, seat).isEmpty();
}
