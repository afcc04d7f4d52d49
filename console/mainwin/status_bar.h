#pragma once


#include <QString>

class Console;

// The main window's status bar: panel 1 the numbered hint, panels 2 to 4
// the team or group of the seat under the mouse (or the exam summary),
// panels 5 and 6 the date and the time. The texts are state
// (MainWinState::StatusPanelText and StatusPanelTip); the window shows them.

// Hint numbers of panel 1 (1 clears the hint; 0 and numbers outside 1 to
// 34 show nothing either). level is the access level 1 to 3 of the system
// settings, read only by the system hint (17).
inline constexpr int NullHint = 1;
inline constexpr int SystemHint = 17;
void ShowStatusHint(Console &console, int hint, int level = 0);
// The hint text itself (without the two leading blanks of the panel).
QString StatusHintText(const Console &console, int hint, int level = 0);
// The panels' tooltips for the current function.
void SetStatusBarTips(Console &console);

// Panels 2 to 4 for the seat under the mouse in the group functions: the
// number of teams or groups, the seat's team or group, its members.
void ShowSeatGroupHint(Console &console, int seat);
// The details of the seat under the resting mouse again, after the teams
// or groups changed under it: the pointer is taken in the seat map's own
// coordinates; nothing happens when it is over no seat.
void ShowSeatUnderCursor(Console &console);

// The mouse left the seat map (onto the status bar or a console frame):
// the seat's details go, except the exam's summary.
void ClearSeatHint(Console &console);
void StatusBar_MouseMove(Console &console);
void StatusBar_MouseUp(Console &console, int button);

// Shows a text on the main window's status bar until it is replaced; an
// empty text clears what this showed.
void ShowStatusText(Console &console, const QString &text);

// The status bar takes the current language's reference font size.
void SetStatusBarFont(Console &console);
