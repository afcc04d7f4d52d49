#include "core/console_seams.h"

#include "core/console.h"
#include "core/console_requests.h"
#include "mainwin/key_handling.h"
#include "mainwin/main_window.h"
#include "mainwin/panel_presses.h"
#include "mainwin/seat_mouse.h"
#include "mainwin/status_bar.h"
#include "mainwin/teacher_class_change.h"
#include "modes/function_modes.h"

// Each seam's entries, from the folders that answer them.
void FillConsoleSeams(Console &console)
{
    // What the layers below the console windows ask of them.
    ConsoleRequests &requests = console.requests;
    requests.refresh = RefreshConsoleWindows;
    requests.focusKeys = FocusConsoleKeys;
    requests.frameMouseMove = ConsoleFrame_MouseMove;
    requests.statusText = ShowStatusText;
    requests.statusHint = ShowStatusHint;
    requests.mainKeyDown = MainForm_KeyDown;
    requests.mainKeyPress = MainForm_KeyPress;
    requests.mainKeyUp = MainForm_KeyUp;
    requests.pressButton = PressPanelButton;
    requests.enterClick = EnterButton_Click;
    requests.undoClick = UndoButton_Click;
    requests.itemButton = HandleItemButton;
    requests.moutClick = MOutButton_Click;
    requests.previewKeys = PreviewConsoleKeys;
    requests.previewKeyDown = PreviewConsoleKeyDown;
    requests.windowTexts = ShowWindowTexts;
    requests.settingsConsole = ShowSettingsConsole;
    requests.mainCaption = ShowMainCaption;
    requests.statusBarFont = SetStatusBarFont;
    requests.fillTeacherCombos = FillTeacherCombos;
}
