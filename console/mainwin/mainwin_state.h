#pragma once

#include "core/console_window.h"
#include "core/console_window_state.h"

#include <QString>
#include <QtGlobal>
#include <QStringList>

#include <array>

// A tab strip of the floating console (pixels of its window) and the tab
// it shows (1 to its count).
struct ConsoleTabStrip {
    bool Visible = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int SelectedTab = 1;
};


// The seat-number entry of the keyboard (Shift or Ctrl held while digits
// are typed) and the box keys the keyboard stands in for without hardware.
struct KeyEntryState {
    int KeyEntryMode = 0; // 0 none, 1 Shift, 2 Ctrl
    bool KeyEntryDone = false;
    std::array<int, 3> KeyBuffer{}; // slots 1 and 2
    int KeyBufferCount = 0;
    QString SimExamAnswerKeys;
    QString SimPhoneDigits;
};

// The mouse on the seat map: the seat of the last press, the seat under the
// pointer at the left release that ended it and the second corner of the
// selection; the screen-edge latch of the floating console.
struct SeatMouseState {
    int AreaStartSeat = 0;
    int AreaHoverSeat = 0;
    int AreaEndSeat = 0;
    bool PanelEdgeLatch = false;
};

// The console windows' own state (console.mainwinState). The floating
// console is kept as state (shown tag, busy pointer, place) until its
// window exists. What the rest of the console reads of it is its part
// ConsoleWindowState (console.windowState); the windows, their status-bar
// texts and the Enter and Undo state are in core/main_windows_state.h
// (console.mainwin).
struct MainWinState : ConsoleWindowState {
    // The main window's own pointer, shown from a left press on a seat until
    // the selection its release ends is applied or dropped.
    bool MainDragPointer = false;

    // A function button clicked while a switch was running (0 none); the
    // switch-replay timer clicks it once the console is idle again.
    int DeferredFunction = 0;

    KeyEntryState keys;
    SeatMouseState mouse;
    // The tape-deck blink shows the waiting seats' labels in this phase.
    bool TapeBlinkPhase = false;

    // The floating console's caption and tag.
    QString HandBoxCaption;
    QString HandBoxTag;           // "*" while the floating console is shown
    bool HandBoxBusyPointer = false;
    // The floating console's outer place and size on the screen (twips); a
    // move by the teacher is written back here.
    int HandBoxLeft = 4635;
    int HandBoxTop = 200;
    int HandBoxWidth = 3000;
    int HandBoxHeight = 9000;
    // Its tab strips: two pages (SSTab2) and four pages (SSTab4).
    ConsoleTabStrip SSTab2;
    ConsoleTabStrip SSTab4;
    // The page the floating console's tab strips show (layouts 1 to 3).
    int ConsolePage = 1;

    // Teacher and class pictures and combos on both consoles (hidden on a first run).
    bool TeacherClassPanelsVisible = true;

    // The help blink: the help frames show in this phase.
    bool HelpBlinkPhase = false;

    // The current teacher's console preferences (the defaults without one):
    // the edge bands that call up the floating console, its right-click
    // toggle, and Enter on a right click.
    bool ConsoleEdgeLeft = true;
    bool ConsoleEdgeRight = true;
    bool ConsoleRightClickToggle = true;
    int RightClickEnter = 1;

};
