#pragma once

class Console;

// Enables or disables the main window, when it is loaded, for the life of
// the progress and wait windows.
void SetMainFormEnabled(Console &console, bool enabled);
