#pragma once

#include <QString>

class Console;
class QWidget;

// The keyboard of both console windows and of the dialogs that forward
// their keys: the function keys, Enter and Esc, Ctrl+A, and without
// hardware the seat-number entry that stands in for the boxes' keys
// (Ctrl: help; Shift: roll call, the seat for the source, exam and
// telephone keys). Codes are those of platform/key_codes.h; the handlers
// may rewrite their arguments as the key table says.

void Form_KeyDown(Console &console, int &keyCode, int &shift);
void Form_KeyPress(Console &console, int &character);
void Form_KeyUp(Console &console, int &keyCode, int &shift);

// The key catcher of the main window takes the keyboard focus while the
// window is shown and enabled (the floating console has none of its own
// yet; the main window's takes the keys in both layouts).
void FocusConsoleKeys(Console &console);

// Gives a window key preview to the handlers above (the console windows,
// and the dialogs that pass their keys on to the main window).
void PreviewConsoleKeys(Console &console, QWidget *window);
// Only the key down goes to the console (the window's own fields take
// the characters).
void PreviewConsoleKeyDown(Console &console, QWidget *window);

// The login's help keywords ("Key?" or "K?", any case): the keyboard help
// is shown and true returned; false for any other text.
bool ShowHelpKeyword(Console &console, const QString &text);

// The program that opens a help file (with the file's path as its one
// argument).
inline constexpr const char *HelpViewerProgram = "xdg-open";
