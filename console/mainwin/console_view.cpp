// The console model as both windows read it: which window acts for the
// console, the per-window controls and the mouse pointers.
#include "mainwin/main_window.h"

#include "core/console.h"
#include "core/startup.h"
#include "mainwin/main_form.h"

ConsoleWindow ActiveConsoleWindow(const Console &console)
{
    return console.options.OptSiteNumber == 64 ? ConsoleWindow::Main : ConsoleWindow::HandBox;
}

ConsoleView &View(Console &console, ConsoleWindow window)
{
    return console.mainwin.Views[size_t(window)];
}

const ConsoleView &View(const Console &console, ConsoleWindow window)
{
    return console.mainwin.Views[size_t(window)];
}

bool ItemFrameVisible(const Console &console, ConsoleWindow window, int frame)
{
    if (frame == SystemSettingsFunction)
        return window == ConsoleWindow::Main ? console.mainwin.ItemFrame99Visible
                                             : console.mainwin.HandBoxItemFrame99Visible;
    const auto &frames = View(console, window).ItemFrameVisible;
    return frame >= 0 && frame < int(frames.size()) && frames[size_t(frame)];
}

void SetItemFrameVisible(Console &console, ConsoleWindow window, int frame, bool visible)
{
    if (frame == SystemSettingsFunction) {
        (window == ConsoleWindow::Main ? console.mainwin.ItemFrame99Visible
                                       : console.mainwin.HandBoxItemFrame99Visible) = visible;
        return;
    }
    auto &frames = View(console, window).ItemFrameVisible;
    if (frame >= 0 && frame < int(frames.size()))
        frames[size_t(frame)] = visible;
}

int MainPointer(const Console &console)
{
    if (console.mainwin.MainDragPointer)
        return 99;
    return console.mainwin.MainBusyPointer ? 11 : 0;
}

bool WindowPointerBusy(const Console &console, ConsoleWindow window)
{
    return window == ConsoleWindow::Main ? MainPointer(console) != 0 : console.mainwin.HandBoxBusyPointer;
}

void RefreshConsoleWindows(Console &console)
{
    if (MainForm *main = console.mainwin.MainWindow.get())
        main->syncWithModel();
}

void ShowMainCaption(Console &console)
{
    SetMainCaptions(console);
    if (!console.core.ScreenBroadcastLock || !console.mainwin.MainWindow)
        return;
    // The marker is the lock message without its closing dot.
    QString lock = console.texts.value("MStr_LockScreenBroadcast");
    if (lock.endsWith(QLatin1Char('.')))
        lock.chop(1);
    console.mainwin.MainWindow->setWindowTitle(MainCaption(console) + QStringLiteral(" (") + lock
                                               + QStringLiteral(")"));
}
