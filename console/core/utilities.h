#pragma once

#include <QFont>
#include <QString>

class Console;
class QWidget;

// Keeps a dialog above the other windows without moving or sizing it.
void SetFormZOrder(QWidget *window);
// Centres a window on the screen, or on the console's main window.
void CenterForm(QWidget *window);
void CenterOnMainForm(const Console &console, QWidget *window);

// The cursor operations act only while CursorControlOn is set.
void CenterMouseCursor(const Console &console);
void LockMouseCursor(const Console &console);
void UnlockMouseCursor(const Console &console);

// A random integer: floor((first - second + 1) * r + second) for r in [0, 1).
// Callers pass the smaller bound first, so (0, n + 1) draws 1 to n.
int RandomInRange(Console &console, int first, int second);

// "hh : mm : ss"; hours take more digits from 100 hours on.
QString FormatSecondsHms(qint64 seconds);

void DisableRestoreMenuItem(QWidget *window);
void DisableMinimizeMenuItem(QWidget *window);

// count beeps, a second apart.
void BeepTimes(Console &console, int count);

// Delivers the pending window events once.
void PumpMessages();

// The current language's window font (SysFontName, RefFontSize); the
// built-in font when the language has not set one.
QFont LanguageFont(const Console &console);
int RefFontSize(const Console &console);
