/*
 * Switches the console between busy and ready and gives the key focus back afterwards.
 * SetBusyState stores the state and, only when it changes, sets the busy pointer and enables or
 * disables the panels. Enabling or disabling refreshes the windows and pumps pending messages, so
 * the change shows at once.
 */
#include "core/busy_and_focus.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "core/console_window_state.h"
#include "core/core_state.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"

void SetConsolePanelsEnabled(Console &console, bool enabled)
{
    console.windowState.ConsolePanelsEnabled = enabled;
    console.requests.refresh(console);
    PumpMessages();
}

void SetBusyState(Console &console, bool ready, bool forceReady)
{
    RuntimeState &run = console.runtime;
    // Start-up path: it only sets the flag and leaves the pointer and the panels as they are.
    if (forceReady) {
        run.ConsoleReady = true;
        return;
    }
    // A repeated call with the same state returns here without redrawing anything.
    if (ready == run.ConsoleReady)
        return;
    run.ConsoleReady = ready;
    // The windows take the pointer from here when the panels are redrawn.
    console.windowState.MainBusyPointer = !ready;
    SetConsolePanelsEnabled(console, ready);
}

void RestoreKeyFocus(Console &console)
{
    if ((console.core.CurrentFunction == 1 && console.core.CurrentFunctionItem == 6)
        || (console.core.CurrentFunction == 6 && console.core.CurrentFunctionItem == 2) || console.core.AppClosingFlag
        || console.core.MessageBoxOpen)
        return;
    console.seats.controls.setFocusToKeyBox();
    console.requests.focusKeys(console);
}
