/*
 * Turns off Enter and Undo, stops the Enter flash timer and clears its tag, and puts the Enter
 * picture at rest. It then asks the console to refresh so the windows show the change.
 */
#include "core/enter_undo_buttons.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/main_windows_state.h"
#include "core/window_timers.h"

#include <QTimer>

void DisableEnterUndo(Console &console)
{
    console.mainwin.UndoButtonEnabled = false;
    console.mainwin.EnterButtonEnabled = false;
    QTimer &flash = console.windowState.timers[QStringLiteral("EnterFlashTimer")];
    flash.stop();
    WindowTimers::setTag(flash, QString());
    console.mainwin.EnterPictureAtRest = true;
    console.requests.refresh(console);
}
