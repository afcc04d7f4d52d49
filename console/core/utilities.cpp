#include "utilities.h"

#include "console.h"
#include "mainwin/main_form.h"
#include "main_window_lock.h"
#include "startup.h"
#include "texts/language_font.h"
#include "texts/window_texts.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>

#include <cmath>

namespace {

QRect screenRect()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

void PumpMessages()
{
    QCoreApplication::processEvents();
}


void SetBusyState(Console &console, bool ready, bool forceReady)
{
    RuntimeState &run = console.runtime;
    if (forceReady) {
        run.ConsoleReady = true;
        return;
    }
    if (ready == run.ConsoleReady)
        return;
    run.ConsoleReady = ready;
    console.mainwin.MainBusyPointer = !ready;
    if (console.mainwin.MainWindow)
        console.mainwin.MainWindow->setBusyPointer(!ready);
    SetConsolePanelsEnabled(console, ready);
}

void SetFormZOrder(QWidget *window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void CenterForm(QWidget *window)
{
    const QRect screen = screenRect();
    window->move(screen.x() + (screen.width() - window->width()) / 2,
                 screen.y() + (screen.height() - window->height()) / 2);
}

void CenterOnMainForm(const Console &console, QWidget *window)
{
    const MainForm *main = console.mainwin.MainWindow.get();
    if (!main) {
        CenterForm(window);
        return;
    }
    const QRect frame = main->frameGeometry();
    window->move(frame.x() + (frame.width() - window->width()) / 2,
                 frame.y() + (frame.height() - window->height()) / 2);
}

void CenterMouseCursor(const Console &console)
{
    if (!console.runtime.CursorControlOn)
        return;
    QCursor::setPos(screenRect().center());
}

// Qt offers no cursor clipping; the lock is held by the busy state's
// disabled panels instead, so both operations keep only their gate.
void LockMouseCursor(const Console &console)
{
    if (!console.runtime.CursorControlOn)
        return;
}

void UnlockMouseCursor(const Console &console)
{
    if (!console.runtime.CursorControlOn)
        return;
}

void RestoreKeyFocus(Console &console)
{
    const ModeState &modes = console.modes;
    if ((modes.CurrentFunction == 1 && modes.CurrentFunctionItem == 6)
        || (modes.CurrentFunction == 6 && modes.CurrentFunctionItem == 2) || console.core.AppClosingFlag
        || console.core.MessageBoxOpen)
        return;
    console.seats.controls.setFocusToKeyBox();
    // The floating console has no key catcher of its own yet; the main
    // window's takes the keys in both layouts.
    MainForm *main = console.mainwin.MainWindow.get();
    if (main && main->isVisible() && main->isEnabled())
        main->TempText()->setFocus();
}

int RandomInRange(Console &console, int first, int second)
{
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    float r = draw(console.runtime.random);
    if (r >= 1.0f) // the distribution may round up to its bound
        r = 0.0f;
    return int(std::floor(float(first - second + 1) * r + float(second)));
}

QString FormatSecondsHms(qint64 seconds)
{
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return two(seconds / 3600) + QStringLiteral(" : ") + two((seconds / 60) % 60)
           + QStringLiteral(" : ") + two(seconds % 60);
}

namespace {
// Changing the flags of a shown window hides it; show it again.
void clearWindowHint(QWidget *window, Qt::WindowType hint)
{
    if (!window->windowFlags().testFlag(hint))
        return;
    const bool visible = window->isVisible();
    window->setWindowFlag(hint, false);
    if (visible)
        window->show();
}
} // namespace

// Qt has no system-menu items to grey; the title-bar buttons that would
// restore or minimise the window are taken away instead.
void DisableRestoreMenuItem(QWidget *window)
{
    clearWindowHint(window, Qt::WindowMaximizeButtonHint);
}

void DisableMinimizeMenuItem(QWidget *window)
{
    clearWindowHint(window, Qt::WindowMinimizeButtonHint);
}

int RefFontSize(const Console &console)
{
    const int size = languageFontSize(console.texts);
    return size > 0 ? size : 9;
}

QFont LanguageFont(const Console &console)
{
    return UiFont(console.texts);
}

void ShowStatusText(Console &console, const QString &text)
{
    MainForm *main = console.mainwin.MainWindow.get();
    if (!main)
        return;
    if (text.isEmpty())
        main->StatusBar()->clearMessage();
    else
        main->StatusBar()->showMessage(text);
}

void SetStatusBarFont(Console &console)
{
    MainForm *main = console.mainwin.MainWindow.get();
    if (!main)
        return;
    QFont font = main->StatusBar()->font();
    font.setPointSize(RefFontSize(console));
    main->StatusBar()->setFont(font);
}

void BeepTimes(Console &console, int count)
{
    for (int i = 1; i <= count; ++i) {
        QApplication::beep();
        if (i < count)
            console.WaitMs(1000);
    }
}

void SetMainFormEnabled(Console &console, bool enabled)
{
    if (MainForm *main = console.mainwin.MainWindow.get())
        main->setEnabled(enabled);
}
