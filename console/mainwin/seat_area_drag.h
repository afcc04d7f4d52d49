#pragma once

#include "mainwin/seat_mouse.h"

#include <QObject>

class Console;
class SeatMapWidget;

// The seat map's mouse events, handed to the seat-mouse logic with the seat
// and control under the pointer. The seat map's own right-click menus are
// replaced by the logic's choice of menu.
class SeatAreaDrag : public QObject {
    Q_OBJECT

public:
    SeatAreaDrag(Console &console, SeatMapWidget *seatMap);

    // The drag pointer, shown from a left press on a seat until the
    // selection is applied.
    static constexpr Qt::CursorShape DragPointer = Qt::CrossCursor;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Console &console_;
    SeatMapWidget *seatMap_;
    // Where the pointer was last seen over the seat map.
    SeatHit lastHit_;
};
