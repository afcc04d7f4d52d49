#pragma once

#include "core/console_window.h"

class Console;
class QString;
class QWidget;
enum class PanelFrameKind;
enum class PanelWindow;

// What the subsystems below the console windows ask of the windows: draw
// the console model again, give the keys back to the key catcher or pass a
// window's keys to the console, show a text or a hint in the status bar,
// press a button of the consoles. The windows own
// these steps; the console is made with every entry set (FillConsoleSeams),
// so a caller calls an entry as it stands.
struct ConsoleRequests {
    // Both console windows show the model again.
    void (*refresh)(Console &console) = nullptr;
    // The pointer moved over a frame of the console panel.
    void (*frameMouseMove)(Console &console) = nullptr;
    // The key catcher of the console window takes the keyboard focus, if the
    // window is shown and enabled.
    void (*focusKeys)(Console &console) = nullptr;
    // The status bar's message (empty clears it).
    void (*statusText)(Console &console, const QString &text) = nullptr;
    // Hint number hint (with the login level for the system hint) in the
    // first panel of the status bar.
    void (*statusHint)(Console &console, int hint, int level) = nullptr;
    // A key going down or up (key code, shift mask 1 Shift, 2 Ctrl, 4 Alt)
    // and a character typed, handled as the main window handles its own.
    void (*mainKeyDown)(Console &console, int keyCode, int shift) = nullptr;
    void (*mainKeyPress)(Console &console, int keyAscii) = nullptr;
    void (*mainKeyUp)(Console &console, int keyCode, int shift) = nullptr;
    // A press on a shown button of a console window's frame (mouse button 1
    // the left one, 2 the right one), handed to the window's handler of that
    // button.
    void (*pressButton)(Console &console, PanelWindow window, PanelFrameKind kind, int family, int index,
                        int mouseButton) = nullptr;
    // The Enter and Undo buttons of the consoles, clicked.
    void (*enterClick)(Console &console) = nullptr;
    void (*undoClick)(Console &console) = nullptr;
    // An item button (function 0 to 11) switched on or off by its function's
    // handler.
    void (*itemButton)(Console &console, int function, int item, bool on) = nullptr;
    // The sound output's button (MOut) of the source panel, clicked.
    void (*moutClick)(Console &console) = nullptr;
    // A window passes its keys on to the console's key handling first (all
    // of them, or only the keys going down, its own fields taking the
    // characters).
    void (*previewKeys)(Console &console, QWidget *window) = nullptr;
    void (*previewKeyDown)(Console &console, QWidget *window) = nullptr;
    // What the options' OK changes in the windows: their texts in the new
    // language, the console for a new seat count (64 or 80) in its
    // system-settings form, the main caption with the screen-broadcast
    // lock's marker, the status bar's font.
    void (*windowTexts)(Console &console) = nullptr;
    void (*settingsConsole)(Console &console, int seats) = nullptr;
    void (*mainCaption)(Console &console) = nullptr;
    void (*statusBarFont)(Console &console) = nullptr;
    // Both teacher selectors refilled from the teacher table, the empty
    // entry selected; no teacher is current afterwards.
    void (*fillTeacherCombos)(Console &console) = nullptr;
    // The system-settings items show on the main console (the idle seat map
    // is then no box-call panel).
    bool (*systemItemsShown)(const Console &console) = nullptr;
    // The channel setup changed: the source table and the cascaded keys are
    // built again, the source buttons laid out and their tips set.
    void (*sourcesChanged)(Console &console) = nullptr;
    // An item button (family 0 to 11, or the system family) of a console
    // window, clicked: its mark decides whether it goes on or off.
    void (*itemClick)(Console &console, ConsoleWindow window, int family, int item) = nullptr;
    // The video monitoring public button, clicked.
    void (*videoSpyClick)(Console &console) = nullptr;
    // The status bar's tooltips for the current function, and its team or
    // group panels for the seat under the pointer.
    void (*statusBarTips)(Console &console) = nullptr;
    void (*seatUnderCursor)(Console &console) = nullptr;
};
