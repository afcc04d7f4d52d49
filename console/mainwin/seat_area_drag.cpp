#include "mainwin/seat_area_drag.h"

#include "core/console.h"
#include "seatmap/rect_selection.h"

#include <QMouseEvent>
#include <QWidget>

SeatAreaDrag::SeatAreaDrag(Console &console, QWidget *seatMap, SeatAt seatAt)
    : QObject(seatMap), console_(console), seatMap_(seatMap), seatAt_(std::move(seatAt))
{
    // The end seat is taken at the first move after the release, also
    // without a button held.
    seatMap_->setMouseTracking(true);
    seatMap_->installEventFilter(this);
    setAreaTimer_.setInterval(1);
    connect(&setAreaTimer_, &QTimer::timeout, this, &SeatAreaDrag::tick);
}

bool SeatAreaDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != seatMap_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            pressed(mouse->position().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            released();
        break;
    case QEvent::MouseMove:
        moved(static_cast<QMouseEvent *>(event)->position().toPoint());
        break;
    default:
        break;
    }
    return false;
}

void SeatAreaDrag::pressed(const QPoint &point)
{
    startSeat_ = seatAt_(point);
    seatMap_->setCursor(DragPointer);
}

void SeatAreaDrag::released()
{
    timerTag_ = QStringLiteral("1");
    setAreaTimer_.start();
}

void SeatAreaDrag::moved(const QPoint &point)
{
    if (timerTag_ != QLatin1String("1"))
        return;
    endSeat_ = seatAt_(point);
    timerTag_ = QStringLiteral("2");
}

void SeatAreaDrag::tick()
{
    if (timerTag_ != QLatin1String("2"))
        return;
    timerTag_.clear();
    setAreaTimer_.stop();
    // Another pointer (a busy one) means some other work owns the mouse.
    const Qt::CursorShape shape = seatMap_->cursor().shape();
    if (shape != DragPointer && shape != Qt::ArrowCursor)
        return;
    if (console_.core.UiIdle)
        ApplySeatRect(console_, startSeat_, endSeat_);
    seatMap_->unsetCursor();
}
