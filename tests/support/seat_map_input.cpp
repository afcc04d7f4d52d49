/*
 * Drives the seat map of a started console through Qt events and widget calls, as a teacher's
 * input would. Each helper finds the SeatMapWidget through the main window. The show helpers set
 * the current function and item, load the panel or icons, refresh the seat map model and then sync
 * the widget, in that order. The button and edit helpers sync first so that the child found for an
 * element and seat matches the current controls. The pointer helpers aim at the centre of the
 * seat's BackColorShap bounds in map coordinates.
 */
#include "support/seat_map_input.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/main_windows_state.h"
#include "core/seat_tables_state.h"
#include "mainwin/main_form.h"
#include "seatfaces/seat_views.h"
#include "seatmap/seat_map_widget.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

void sendMouse(QWidget &widget, QEvent::Type type, const QPoint &at, Qt::MouseButton button)
{
    // A move reports no held button; a press or release reports the given button both as the cause
    // and as held. The global position comes from mapToGlobal.
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    // sendEvent delivers synchronously, so the map has handled the event when this returns.
    QApplication::sendEvent(&widget, &event);
}

} // namespace

SeatMapWidget &seatMapOf(Console &console)
{
    return *console.mainwin.MainWindow->SeatMap();
}

void showSettingsPage(Console &console, int item, void (*loadPanel)(Console &))
{
    // Settings pages are shown under function 99, the same number passed to RefreshSeatMap below.
    console.core.CurrentFunction = 99;
    console.core.CurrentFunctionItem = item;
    loadPanel(console);
    RefreshSeatMap(console, 99, item);
    // Without this sync the widget would keep showing the controls from before the refresh.
    seatMapOf(console).syncWithModel();
}

void showFunction(Console &console, int function, void (*loadIcons)(Console &))
{
    console.core.CurrentFunction = function;
    // Entering a function by its button always shows item 0.
    console.core.CurrentFunctionItem = 0;
    loadIcons(console);
    RefreshSeatMap(console, function, 0);
    seatMapOf(console).syncWithModel();
}

bool clickSeatButton(Console &console, SeatElement element, int seat)
{
    seatMapOf(console).syncWithModel();
    // Null when no child exists for that element and seat, or when the child is not a push button.
    auto *button = qobject_cast<QPushButton *>(seatMapOf(console).childFor(element, seat));
    // A hidden button counts as not shown, because it is one a user could not click.
    if (!button || !button->isVisible())
        return false;
    // click() emits clicked synchronously, so its handlers have run when this returns true.
    button->click();
    return true;
}

bool typeIntoSeatBox(Console &console, SeatElement element, int seat, const QString &keys)
{
    seatMapOf(console).syncWithModel();
    auto *edit = qobject_cast<QLineEdit *>(seatMapOf(console).childFor(element, seat));
    if (!edit || !edit->isVisible())
        return false;
    // Focus in and out are sent as plain events, so the edit's focus handlers run without the
    // window holding real focus.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(edit, &in);
    for (QChar key : keys) {
        // Digits map to Key_0 to Key_9, so '7' gives Qt::Key_0 + 7. Other characters use their
        // uppercase code point, so 'a' gives 0x41, which is Qt::Key_A. The event text keeps the
        // character as typed.
        const int code = key.isDigit() ? Qt::Key_0 + key.digitValue() : key.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
        QApplication::sendEvent(edit, &press);
    }
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit, &out);
    return true;
}

void clickSeat(Console &console, int seat)
{
    SeatMapWidget &map = seatMapOf(console);
    const QPoint centre = console.seats.controls.at(SeatElement::BackColorShap, seat).Bounds.center().toPoint();
    sendMouse(map, QEvent::MouseButtonPress, centre, Qt::LeftButton);
    sendMouse(map, QEvent::MouseButtonRelease, centre, Qt::LeftButton);
    // The extra move, one pixel to the right, comes after the release.
    sendMouse(map, QEvent::MouseMove, centre + QPoint(1, 0), Qt::NoButton);
}

void dragSeats(Console &console, int from, int to)
{
    SeatMapWidget &map = seatMapOf(console);
    const auto centre = [&](int seat) {
        return console.seats.controls.at(SeatElement::BackColorShap, seat).Bounds.center().toPoint();
    };
    sendMouse(map, QEvent::MouseButtonPress, centre(from), Qt::LeftButton);
    // This move carries LeftButton as held, so the map sees a drag rather than a hover.
    QMouseEvent held(QEvent::MouseMove, QPointF(centre(to)), map.mapToGlobal(QPointF(centre(to))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&map, &held);
    sendMouse(map, QEvent::MouseButtonRelease, centre(to), Qt::LeftButton);
    sendMouse(map, QEvent::MouseMove, centre(to) + QPoint(1, 0), Qt::NoButton);
}

void rightClickSeat(Console &console, int seat)
{
    SeatMapWidget &map = seatMapOf(console);
    const QPoint centre = console.seats.controls.at(SeatElement::BackColorShap, seat).Bounds.center().toPoint();
    sendMouse(map, QEvent::MouseButtonPress, centre, Qt::RightButton);
    sendMouse(map, QEvent::MouseButtonRelease, centre, Qt::RightButton);
}

QStringList seatMenuEntries(Console &console, int seat)
{
    SeatMapWidget &map = seatMapOf(console);
    const QPoint centre = console.seats.controls.at(SeatElement::BackColorShap, seat).Bounds.center().toPoint();
    QStringList entries;
    // A zero-time timer runs at the next pass of an event loop. When the press or release below
    // opens a menu in its own loop, the lambda runs there, records each action's text, and closes
    // the menu, which ends that loop.
    QTimer::singleShot(0, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        menu->close();
    });
    sendMouse(map, QEvent::MouseButtonPress, centre, Qt::RightButton);
    sendMouse(map, QEvent::MouseButtonRelease, centre, Qt::RightButton);
    return entries;
}
