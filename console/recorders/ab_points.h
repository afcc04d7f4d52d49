#pragma once

#include "boxcmd/ab_point.h"

#include <QList>
#include <QString>

class Console;

// The A-B repeat points of the console (RecordersState::AbPointTable), rows
// 1 to 20, as the A-B window marks, lists, packs and sends them. A row is
// empty when all its cells are 0; ClearAbPointTable (box_recorders.h)
// empties all and forgets the window's places.

void ClearAbPointRow(Console &console, int row);

// The list line of a row: " 3.  [A] 01:05    [B] 00:00"; minutes of three
// digits and more are written whole.
QString AbPointListLine(const Console &console, int row);

// The slider's whole seconds as the A or the B time of a row (minutes not
// reduced to hours); the row's other time stays.
void SetAbPointTime(Console &console, int row, bool pointA, int seconds);

// Before a send: a row with only A or only B set is cleared, B before A
// is swapped, and the rows left move up in their order (not sorted by
// time). Returns the number of points kept.
int CompactAbPoints(Console &console);
// The rows with any cell above 0.
int CountAbPoints(const Console &console);

// Sends points 1 to count for the segment to every box, behind the busy
// pointer and the progress window, 300 ms after each point. A point whose
// numbers a frame cannot carry (AbPointBytesFit) is left out; returns the
// numbers of the points left out.
QList<int> SendAbPoints(Console &console, int segment, int count);
