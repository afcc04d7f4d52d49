// The console model as both windows read it: which window acts for the
// console, the per-window controls and the mouse pointers.
#include "mainwin/main_window.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/main_caption.h"
#include "core/main_windows_state.h"
#include "core/text_variables.h"
#include "mainwin/hand_box_form.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/status_bar.h"
#include "panel/button_panel.h"
#include "panel/panel_state.h"
#include "texts/window_texts.h"

ConsoleWindow ActiveConsoleWindow(const Console &console)
{
    // Relies on ConsoleWindow and PanelWindow having the same values.
    return static_cast<ConsoleWindow>(ActivePanelWindow(console));
}

ConsoleWindowPanel &View(Console &console, ConsoleWindow window)
{
    return console.panel.window(static_cast<PanelWindow>(window));
}

const ConsoleWindowPanel &View(const Console &console, ConsoleWindow window)
{
    return console.panel.window(static_cast<PanelWindow>(window));
}

bool ItemFrameVisible(const Console &console, ConsoleWindow window, int frame)
{
    // A frame number with no family index counts as hidden.
    const int index = familyIndex(frame);
    return index >= 0 && View(console, window).ItemFrame[size_t(index)].Visible;
}

void SetItemFrameVisible(Console &console, ConsoleWindow window, int frame, bool visible)
{
    const int index = familyIndex(frame);
    // An unknown frame number is ignored.
    if (index >= 0)
        View(console, window).ItemFrame[size_t(index)].Visible = visible;
}

int MainPointer(const Console &console)
{
    // The drag pointer (99) wins over the busy pointer (11); 0 is the normal pointer.
    if (console.mainwinState.MainDragPointer)
        return 99;
    return console.mainwinState.MainBusyPointer ? 11 : 0;
}

bool WindowPointerBusy(const Console &console, ConsoleWindow window)
{
    // The main window counts as busy under any pointer but the normal one, including the drag
    // pointer.
    return window == ConsoleWindow::Main ? MainPointer(console) != 0 : console.mainwinState.HandBoxBusyPointer;
}

void RefreshConsoleWindows(Console &console)
{
    // A window that does not exist is skipped.
    if (MainForm *main = console.mainwin.MainWindow.get())
        main->syncWithModel();
    if (HandBoxForm *handBox = console.mainwin.HandBoxWindow.get())
        handBox->syncWithModel();
}

void ShowMainCaption(Console &console)
{
    SetMainCaptions(console);
    if (!console.core.ScreenBroadcastLock || !console.mainwin.MainWindow)
        return;
    // The marker is the lock message without its closing dot.
    QString lock = console.texts.value("MStr_LockScreenBroadcast");
    // A text such as "Screen locked." gives the title suffix " (Screen locked)".
    if (lock.endsWith(QLatin1Char('.')))
        lock.chop(1);
    console.mainwin.MainWindow->setWindowTitle(MainCaption(console) + QStringLiteral(" (") + lock
                                               + QStringLiteral(")"));
}

void ShowWindowTexts(Console &console)
{
    SetMainCaptions(console);
    ApplyMenuTexts(console.mainwin.MainWindow.get(), console.texts);
    SetTeacherClassTips(console);
    SetStatusBarTips(console);
}

void SetMainCaptions(Console &console)
{
    if (console.mainwin.MainWindow)
        console.mainwin.MainWindow->setWindowTitle(MainCaption(console));
    // The floating console's caption is only stored here, in the window state.
    console.mainwinState.HandBoxCaption = console.texts.value("MStr_ControlDesk");
}

