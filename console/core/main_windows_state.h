#pragma once

#include <QString>

#include <array>
#include <memory>

class HandBoxForm;
class MainForm;

// The console's two windows as most of the console reaches them
// (console.mainwin): the windows themselves, the status-bar texts the logic
// writes and the Enter and Undo state both windows show. The windows' own
// state (timers, keyboard and mouse, the floating console's place, tab
// strips and preferences) is apart (mainwin/mainwin_state.h,
// console.mainwinState), so a change there rebuilds only its readers. The
// windows are the console windows' own: the subsystems below them read the
// texts and flags here and take the main window as a parent or for its
// caption through CoreState::MainWindowWidget.
struct MainWindowsState {
    std::shared_ptr<MainForm> MainWindow; // loaded by start-up, hidden until shown
    // The floating console's window, loaded at start-up, shown while its
    // tag is "*".
    std::shared_ptr<HandBoxForm> HandBoxWindow;

    // Enter and Undo are enabled while seat edits wait for one of them.
    bool EnterButtonEnabled = false;
    bool UndoButtonEnabled = false;
    // Both Enter buttons show their picture at rest (not the flashing one).
    bool EnterPictureAtRest = true;

    // Texts of the status-bar panels 1 to 6 as the logic writes them (panel
    // 1 the hints and the exam countdown); the window shows them.
    std::array<QString, 7> StatusPanelText;
    // Their tooltips, by the current function.
    std::array<QString, 7> StatusPanelTip;
};
