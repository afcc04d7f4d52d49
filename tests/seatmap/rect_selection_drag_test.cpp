/*
 * Drives SeatAreaDrag on a SeatMapWidget with synthetic mouse events. A press over one seat shows
 * the drag pointer, then a move and a release over another seat follow. A timer then applies the
 * rectangle between the two seats and empties timerTag. With every seat active, a drag in function
 * 0 turns Talk on for the block and commits it. A release away from the seats and a busy console
 * both leave the seats untouched.
 */
#include "mainwin/seat_area_drag.h"
#include "seatmap/seat_map_widget.h"
#include "seatmap/seat_table_ops.h"

#include "seat_map_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A drag over the seat map widget with real mouse events: press on one
// seat, release over another, one move, and the timer applies the
// rectangle.
class SeatDrag : public ::testing::Test, protected SeatMapFixture {
protected:
    SeatDrag() : map(console())
    {
        activateAll();
        // Pending columns start from the committed table, so only the drag changes them.
        SeatTableToPending(console());
        map.resize(map.sizeHint());
        // The drag finds seats through the widget's seatAt, which works from the positions in
        // SeatPos.
        drag = new SeatAreaDrag(console(), &map, [this](const QPoint &point) { return map.seatAt(point); });
        map.show();
    }
    QPoint centre(int seat) { return t->seats.SeatPos[seat].center(); }
    void send(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // The global position is mapped from the widget point, as a real event carries both.
        QMouseEvent event(type, QPointF(at), QPointF(map.mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&map, &event);
    }
    void dragFromTo(const QPoint &from, const QPoint &to)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(map.cursor().shape(), SeatAreaDrag::DragPointer);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::NoButton);
        // The set-area timer runs at 1 ms; let it tick.
        QElapsedTimer waited;
        waited.start();
        // If no timer was set, the tag is empty and the loop ends at once; otherwise it waits at
        // most 500 ms.
        while (!drag->timerTag().isEmpty() && waited.elapsed() < 500)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    SeatMapWidget map;
    SeatAreaDrag *drag = nullptr;
};

} // namespace

TEST_F(SeatDrag, DraggedRectangleSelectsItsSeatsAndEnterCommitsThem)
{
    t->modes.CurrentFunction = 0;
    // On the 8-wide grid, seat 11 (row 2, column 3) and seat 2 (row 1, column 2) span seats 2, 3,
    // 10 and 11.
    dragFromTo(centre(11), centre(2));
    for (int seat : {2, 3, 10, 11})
        EXPECT_TRUE(seats().SeatInfo[seat].Talk) << seat;
    for (int seat : {1, 4, 9, 12})
        EXPECT_FALSE(seats().SeatInfo[seat].Talk) << seat;
    EXPECT_FALSE(t->mainwin.UndoButtonEnabled) << "Enter committed the drag";
    EXPECT_EQ(map.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SeatDrag, AReleaseOffTheSeatsIsIgnored)
{
    dragFromTo(centre(5), QPoint(map.width() - 2, map.height() - 2));
    EXPECT_FALSE(seats().SeatInfo[5].Talk);
    EXPECT_TRUE(tag(5).isEmpty());
}

TEST_F(SeatDrag, NothingWhileTheConsoleIsBusy)
{
    // With the UI not idle, the press is ignored and Talk stays off.
    t->core.UiIdle = false;
    dragFromTo(centre(5), centre(5));
    EXPECT_FALSE(seats().SeatInfo[5].Talk);
}
