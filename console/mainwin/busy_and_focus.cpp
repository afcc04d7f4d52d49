/*
 * Switches the console between ready and busy, and puts key focus back. SetBusyState acts only
 * when the requested state differs from ConsoleReady; it then sets the busy pointer and the
 * panels' enablement. SetConsolePanelsEnabled refreshes the windows and pumps messages. forceReady
 * sets ConsoleReady alone, leaving the pointer and panels as they are.
 */
#include "mainwin/busy_and_focus.h"

#include "core/console.h"
#include "core/seat_tables_state.h"
#include "core/utilities.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/main_windows_state.h"
#include "mainwin/mainwin_state.h"

#include <QLineEdit>

void SetConsolePanelsEnabled(Console &console, bool enabled)
{
    console.mainwinState.ConsolePanelsEnabled = enabled;
    RefreshConsoleWindows(console);
    // Pending events, including the refresh, are processed before the caller goes on.
    PumpMessages();
}

void SetBusyState(Console &console, bool ready, bool forceReady)
{
    RuntimeState &run = console.runtime;
    if (forceReady) {
        run.ConsoleReady = true;
        return;
    }
    if (ready == run.ConsoleReady)
        return;
    run.ConsoleReady = ready;
    console.mainwinState.MainBusyPointer = !ready;
    if (console.mainwin.MainWindow)
        console.mainwin.MainWindow->setBusyPointer(!ready);
    SetConsolePanelsEnabled(console, ready);
}

void RestoreKeyFocus(Console &console)
{
    // Focus is not taken in function 1 item 6, in function 6 item 2, while the program closes or
    // while a message box is open.
    if ((console.core.CurrentFunction == 1 && console.core.CurrentFunctionItem == 6)
        || (console.core.CurrentFunction == 6 && console.core.CurrentFunctionItem == 2) || console.core.AppClosingFlag
        || console.core.MessageBoxOpen)
        return;
    console.seats.controls.setFocusToKeyBox();
    // The floating console has no key catcher of its own yet; the main
    // window's takes the keys in both layouts.
    MainForm *main = console.mainwin.MainWindow.get();
    if (main && main->isVisible() && main->isEnabled())
        main->TempText()->setFocus();
}
