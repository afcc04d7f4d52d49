#pragma once

#include "core/selector_state.h"
#include "core/window_timers.h"

#include <QRect>
#include <QtGlobal>

#include <array>

// What the whole console reads of its two windows (console.windowState):
// their timers, the busy pointer and whether the console panels take
// clicks, the stage-area buttons, the system-settings login and the
// selectors. It is a part of the windows' own state (MainWinState), so the
// subsystems below the windows read it without them.
struct ConsoleWindowState {
    WindowTimers timers;

    bool MainBusyPointer = false; // the hourglass of the busy state

    bool ConsolePanelsEnabled = true;
    // The seat-map menu item MenuLocateMap and its separator MenuLine1.
    bool MenuLocateMapVisible = false;

    // The stage-area buttons A (1) and B (2) are on; shown over the first
    // seat of their area, in pixels of the seat map.
    std::array<bool, 3> AreaButtonOn{};
    std::array<bool, 3> AreaButtonVisible{};
    std::array<QRect, 3> AreaButtonBounds{};

    // Video monitoring of a seat is running.
    bool VideoSpyOn = false;

    // The line colours the colour scheme last gave the console frames of
    // both windows; until it first runs the frames keep their own border.
    bool FrameBordersApplied = false;
    qint32 FrameDarkLineColor = 0;
    qint32 FrameLightLineColor = 0;

    // The seat whose hover hint the status bar shows; -1 none.
    int HintSeat = -1;

    // The level the system-settings login granted (1 to 3; 0 none) and
    // whether it opens the options dialog with all pages.
    int SettingsLoginLevel = 0;
    bool AdvancedRights = false;

    SelectorState selectors;
};
