#include "mainwin/seat_area_drag.h"

#include "core/console.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/seat_mouse.h"
#include "seatmap/seat_map_widget.h"

#include <QMouseEvent>

namespace {

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

} // namespace

SeatAreaDrag::SeatAreaDrag(Console &console, SeatMapWidget *seatMap)
    : QObject(seatMap), console_(console), seatMap_(seatMap)
{
    // The end seat is taken at the first move after the release, also
    // without a button held.
    seatMap_->setMouseTracking(true);
    seatMap_->installEventFilter(this);
}

bool SeatAreaDrag::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A window that opens over the console while the button is held takes
    // the release: the press ends there, where the pointer was last seen,
    // as if released, so that no press outlives its button.
    if (type == QEvent::WindowBlocked && watched == seatMap_->window()) {
        if (console_.mainwinState.MainDragPointer)
            SeatMap_MouseUp(console_, lastHit_, LeftButton);
        return false;
    }
    if (watched != seatMap_)
        return false;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const SeatHit hit = HitSeatMap(console_, mouse->position().toPoint());
    lastHit_ = hit;
    const int button = buttonCode(mouse->button());
    switch (type) {
    case QEvent::MouseButtonPress: {
        seatMap_->window()->installEventFilter(this);
        const SeatMenu menu = SeatMap_MouseDown(console_, hit, button);
        if (button != RightButton)
            return false;
        if (menu != SeatMenu::None)
            seatMap_->popupSeatMenu(menu, mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: SeatMap_MouseUp(console_, hit, button); break;
    default: SeatMap_MouseMove(console_, hit, int(mouse->globalPosition().x())); break;
    }
    return false;
}
