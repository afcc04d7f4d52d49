#pragma once

#include <QString>

#include <memory>

class MainForm;

// The console windows as the rest of the console sees them. The floating
// console is kept as state (loaded, shown tag, busy pointer) until its
// window exists.
struct MainWinState {
    std::shared_ptr<MainForm> MainWindow; // loaded by start-up, hidden until shown

    bool MainBusyPointer = false; // the hourglass of the busy state

    bool HandBoxLoaded = false;
    QString HandBoxCaption;
    QString HandBoxTag;           // "*" while the floating console is shown
    bool HandBoxBusyPointer = false;

    bool ConsolePanelsEnabled = true;
    // Teacher and class pictures and combos on both consoles (hidden on a first run).
    bool TeacherClassPanelsVisible = true;
    int ShowBoxCodeFlag = 0; // 1: box codes shown on the seats, 0: seat texts
    // The seat-map menu item MenuLocateMap and its separator MenuLine1.
    bool MenuLocateMapVisible = false;

    // Item panel 99 (the system-settings items) is shown.
    bool ItemFrame99Visible = false;
};
