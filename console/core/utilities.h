#pragma once

#include <QFont>
#include <QString>

class Console;
class QWidget;

// Busy (hourglass, console panels disabled) or ready state of the two
// console windows. A flag, not a count: one ready call ends any number of
// busy calls. forceReady only marks the console ready (start-up).
void SetBusyState(Console &console, bool ready, bool forceReady = false);

// Keeps a dialog above the other windows without moving or sizing it.
void SetFormZOrder(QWidget *window);
// Centres a window on the screen, or on the console's main window.
void CenterForm(QWidget *window);
void CenterOnMainForm(const Console &console, QWidget *window);

// The cursor operations act only while CursorControlOn is set.
void CenterMouseCursor(const Console &console);
void LockMouseCursor(const Console &console);
void UnlockMouseCursor(const Console &console);

// Gives the keyboard focus back to the key catcher of the main window (or
// of the floating console while it is shown), unless a message box is open,
// the console is closing, or a window of the current item owns the keys.
void RestoreKeyFocus(Console &console);

// A random integer: floor((first - second + 1) * r + second) for r in [0, 1).
// Callers pass the smaller bound first, so (0, n + 1) draws 1 to n.
int RandomInRange(Console &console, int first, int second);

// "hh : mm : ss"; hours take more digits from 100 hours on.
QString FormatSecondsHms(qint64 seconds);

void DisableRestoreMenuItem(QWidget *window);
void DisableMinimizeMenuItem(QWidget *window);

// The status bar takes the current language's reference font size.
void SetStatusBarFont(Console &console);
// Shows a text on the main window's status bar until it is replaced; an
// empty text clears what this showed.
void ShowStatusText(Console &console, const QString &text);

// count beeps, a second apart.
void BeepTimes(Console &console, int count);

// Delivers the pending window events once.
void PumpMessages();

// The current language's window font (SysFontName, RefFontSize); the
// built-in font when the language has not set one.
QFont LanguageFont(const Console &console);
int RefFontSize(const Console &console);
