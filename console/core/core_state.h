#pragma once

#include <QString>

// Run-time scalars of the core: seat geometry derived from the option
// record, the folders, and the flags that guard re-entry.
struct CoreState {
    // Seat geometry (derived from OptSiteNumber at every load of the options).
    int GridCols = 8;
    int GridRows = 8;
    int SeatCount = 64;
    int SeatCount2 = 64;

    // Folders; each is a path without a trailing separator.
    QString ProgramFolder;
    QString ParFolder;
    QString LanguageFolder;

    // Life cycle and re-entry guards.
    bool StartupDone = false;
    bool AppClosingFlag = false;
    bool ShuttingDown = false;
    bool MessageBoxOpen = false;
    bool UiIdle = true;
};
