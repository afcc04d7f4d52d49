#pragma once

#include <QColor>

// The colours of the record grids.
inline const QColor NegativeCellColor(0xFF, 0x80, 0x80); // light red: below zero, or a count out of range
inline const QColor PositiveCellColor(0xC0, 0xFF, 0xC0); // light green
inline const QColor NameCellColor(0xDF, 0xDF, 0xDF);     // grey
inline const QColor CursorCellColor(0xFF, 0xFF, 0xC0);   // light yellow

// A signed value's cell by its displayed text: none (white) when blank,
// light red when it begins with "-", light green otherwise.
QColor SignedCellColor(const QString &shown);
