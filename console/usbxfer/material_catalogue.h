#pragma once

#include <QString>

class Console;

// The catalogue of what the console put into each box segment (the core's
// MaterialCatalogue, stored in MusicMake.Par), as the material windows
// write and list it. Neither operation saves: callers save the file once
// they are done.

// The owner an entry gets and the windows list: the chosen teacher, or
// "Public" when none is chosen.
QString CatalogueOwnerName(const Console &console);
// Entry 1..99 made now by the current owner; the date and time texts are
// those of the console's clock (yyyy/M/d, HH:mm:ss).
void SetCatalogueEntry(Console &console, int segment, const QString &title, const QString &length);
// " [05]  2002/12/5  00:01:25  Unit 1": the number, the date, the length
// without blanks and the title.
QString FormatCatalogueLine(const Console &console, int segment);
// The segment a catalogue or script line names: the two characters after
// its first "[" read as a number (0 when there are none).
int SegmentOfListLine(const QString &line);
