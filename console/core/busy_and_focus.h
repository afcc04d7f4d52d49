#pragma once

class Console;

void SetConsolePanelsEnabled(Console &console, bool enabled);

// Busy (hourglass, console panels disabled) or ready state of the two
// console windows. A flag, not a count: one ready call ends any number of
// busy calls. forceReady only marks the console ready (start-up).
void SetBusyState(Console &console, bool ready, bool forceReady = false);

// Gives the keyboard focus back to the key catcher of the main window (or
// of the floating console while it is shown), unless a message box is open,
// the console is closing, or a window of the current item owns the keys.
void RestoreKeyFocus(Console &console);
