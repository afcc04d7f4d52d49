// Handlers of the main window's timers that have their logic here, and the
// timers' switch.
#include "mainwin/main_window.h"

#include "core/console.h"
#include "seatmap/help_queue.h"

#include <QTimer>

void SetWindowTimer(Console &console, const QString &name, bool enabled, int interval)
{
    QTimer *timer = console.mainwin.timers.find(name);
    if (!timer)
        return;
    if (enabled)
        timer->start(interval);
    else
        timer->stop();
}

void BoxHelpTimer_Timer(Console &console)
{
    if (console.modes.CurrentFunction == SystemSettingsFunction)
        return;
    MainWinState &window = console.mainwin;
    window.HelpBlinkPhase = !window.HelpBlinkPhase;
    window.timers[QStringLiteral("BoxHelpTimer")].setInterval(window.HelpBlinkPhase ? HelpBlinkOnMs : HelpBlinkOffMs);
    for (int seat = 1; seat <= qBound(0, console.core.SeatCount, MaxSeats); ++seat) {
        const SeatInfoRow &row = console.seats.SeatInfo[seat];
        if (row.Active)
            DrawHelpMark(console, seat, row.HelpRequested && window.HelpBlinkPhase);
    }
}
