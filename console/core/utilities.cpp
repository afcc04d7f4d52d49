#include "core/utilities.h"

#include "core/console.h"
#include "core/core_state.h"
#include "core/language_font.h"
#include "core/main_window_lock.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"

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
    // Before the main window is shown its place means nothing yet (a box
    // centred on it would stand partly off the screen).
    const QWidget *main = console.core.MainWindowWidget.data();
    if (!main || !main->isVisible()) {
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
// The title-bar buttons a window has: a plain window that customizes none
// has all of them.
Qt::WindowFlags titleBarFlags(const QWidget *window)
{
    Qt::WindowFlags flags = window->windowFlags();
    if (!flags.testFlag(Qt::CustomizeWindowHint) && window->windowType() == Qt::Window)
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                 | Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint;
    return flags;
}

// Without the customize hint a cleared button comes back with the others.
// Changing the flags of a shown window hides it and drops its activation;
// show it again, active if it was.
void clearWindowHint(QWidget *window, Qt::WindowType hint)
{
    const Qt::WindowFlags flags = titleBarFlags(window);
    if (!flags.testFlag(hint))
        return;
    const bool visible = window->isVisible();
    const bool active = visible && window->isActiveWindow();
    window->setWindowFlags((flags | Qt::CustomizeWindowHint) & ~Qt::WindowFlags(hint));
    if (!visible)
        return;
    window->show();
    if (active)
        window->activateWindow();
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
    if (QWidget *main = console.core.MainWindowWidget.data())
        main->setEnabled(enabled);
}
