#pragma once

#include "seatmap/seat_controls.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class Console;
class QWidget;
class SeatMapWidget;

// Input on the started console's seat map, as the teacher gives it.

SeatMapWidget &seatMapOf(Console &console);

// A page of the system settings shown on the seat map, as entering the
// settings and choosing the page's item does.
void showSettingsPage(Console &console, int item, void (*loadPanel)(Console &));

// A function of the console shown on the seat map with its icons, as its
// function button enters it (item 0).
void showFunction(Console &console, int function, void (*loadIcons)(Console &));

// Clicks the seat's push button of that element (false when it is not shown).
bool clickSeatButton(Console &console, SeatElement element, int seat);

// Focus into the seat's edit box, the keys typed, focus out.
bool typeIntoSeatBox(Console &console, SeatElement element, int seat, const QString &keys);

// A left click on the seat: press, release and the pointer moving on, as
// the end of a drag over one seat.
void clickSeat(Console &console, int seat);

// A left drag from one seat to another: press on the first, moves with the
// button held, release on the second, and the pointer moving on, so that
// the seat map takes the rectangle once its selection timer has run.
void dragSeats(Console &console, int from, int to);

// A right press and release on the seat (the seat's own window, if any,
// opens in between).
void rightClickSeat(Console &console, int seat);

// A right click on the seat: the entries of the pop-up menu that opens
// ("-" for a separator), the menu then closed unchosen; empty when none.
QStringList seatMenuEntries(Console &console, int seat);
