#pragma once

#include <QString>

// A timer of the main window as the logic sees it: on or off, its interval
// and its tag.
struct WindowTimerState {
    bool Enabled = false;
    int Interval = 0;
    QString Tag;
};

// State of the main window and the floating console that the logic reads and
// writes; both windows show the same Enter and Undo state.
struct MainWinState {
    // Enter and Undo are enabled while seat edits wait for one of them.
    bool EnterButtonEnabled = false;
    bool UndoButtonEnabled = false;
    // Both Enter buttons show their picture at rest (not the flashing one).
    bool EnterPictureAtRest = true;
    WindowTimerState EnterFlashTimer;

    // Item panel 99 (the system-settings items) of MainForm and of the
    // floating console.
    bool ItemFrame99Visible = false;
    bool HandBoxItemFrame99Visible = false;

    // The seat label of the seat under remote control blinks (its number in
    // the tag).
    WindowTimerState StudOperTimer;
    WindowTimerState BoxCallTimer;

    // Video monitoring of a seat is running.
    bool VideoSpyOn = false;
};
