#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <functional>

class Console;
class QWidget;

// The end of a drag over the seat map: a left-button press records the seat
// under the pointer and shows the drag pointer; the release arms a short
// timer; the first mouse move after the release records the seat under the
// pointer, and the next tick hands both seats to the rectangle selection
// (when the console is idle). A seat of 0 means the pointer was on no seat.
class SeatAreaDrag : public QObject {
    Q_OBJECT

public:
    using SeatAt = std::function<int(const QPoint &)>;

    // Watches the mouse on the seat map widget; seatAt tells the seat under
    // a point of the widget.
    SeatAreaDrag(Console &console, QWidget *seatMap, SeatAt seatAt);

    // The drag pointer, shown from the press until the rectangle is applied.
    static constexpr Qt::CursorShape DragPointer = Qt::CrossCursor;

    int startSeat() const { return startSeat_; }
    // "1" after the release, "2" once the end seat is known.
    const QString &timerTag() const { return timerTag_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pressed(const QPoint &point);
    void released();
    void moved(const QPoint &point);
    void tick();

    Console &console_;
    QWidget *seatMap_;
    SeatAt seatAt_;
    QTimer setAreaTimer_;
    QString timerTag_;
    int startSeat_ = 0;
    int endSeat_ = 0;
};
