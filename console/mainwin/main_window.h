#pragma once

#include "mainwin/mainwin_state.h"

#include <QString>

class Console;

// The main console window and the floating console as the rest of the
// console calls them. Enter and Undo, the teacher look-ups of the console
// layout and the label mode, and the timer handlers that have their logic
// here are built; the operations below "Not built yet" record their call
// in the placeholder log and do nothing.

// Enter: recolours the marked seats, sends the active function's routing
// through the box command set and commits the pending seat tables.
void EnterButton_Click(Console &console);
// Undo: drops the pending selection and restores the pending tables.
void UndoButton_Click(Console &console);
// Enter and Undo disabled on both consoles, the Enter flash stopped.
void DisableEnterUndo(Console &console);

// A teacher's console layout (1 to 5) from the teacher table, with the
// floating window's place and the teacher's row; the defaults (layout 4,
// 4635, 200, row 0) for an empty or unknown name.
int FindTeacherConsoleSettings(Console &console, const QString &teacher, int &left, int &top, int &row);
// The seat-label mode of a teacher, or of the option record for an empty
// or unknown name; text mode while the seat-locate codes are incomplete.
void LoadTeacherSeatLabelMode(Console &console, const QString &teacher);

// The help blink: the help frames show 1200 ms and hide 350 ms in turn.
inline constexpr int HelpBlinkOnMs = 1200;
inline constexpr int HelpBlinkOffMs = 350;

// One tick of the help blink: the help frames of the seats that asked for
// help blink (1200 ms on, 350 ms off), the first of several with a marker.
void BoxHelpTimer_Timer(Console &console);

// One tick of the Enter flash: both Enter buttons change their picture.
void EnterFlashTimer_Timer(Console &console);

// A timer of the main window by name ("CallFlashTimer", ...): started with
// an interval, or stopped.
void SetWindowTimer(Console &console, const QString &name, bool enabled, int interval = 0);

// Lays out every console panel (selectors, public, function, item and
// source buttons) for the seat layout in OptSiteNumber.
void LayoutConsolePanels(Console &console);
// Makes the main window (64) or the floating console (80) the console;
// with relayout the panels are laid out for that layout first. The
// floating console is shown (tag "*") or hidden as show says.
void ShowConsoleWindow(Console &console, int layout, bool relayout, bool show, bool home);

// Not built yet.
void LoadHandBoxForm(Console &console);
void UnloadHandBoxForm(Console &console);
void SetTeacherClassTips(Console &console);
void SetStatusBarTips(Console &console);
void ApplyColorScheme(Console &console);
void EnterSystemSettings(Console &console);
// The numbered operator hint in panel 1 of the status bar; hint 17 names
// the login level.
void ShowStatusHint(Console &console, int hint, int level = 0);
// The floating console at its default place, shown, with only its system
// items.
void ShowConsoleWindowDocked(Console &console);
// Hides the console frames of the main window (teacher and class,
// public-function, function, source and no-source frames, item frames 0
// to 11 and 99) once the floating console carries them.
void HideConsoleFrames(Console &console);
// Hides the function buttons 1 to 11, Undo and Enter on both consoles.
void HideFunctionButtons(Console &console);
void LayoutTeacherClassFrame(Console &console);
void FillTeacherCombos(Console &console);
// Sizes the floating console and places its frames for its arrangement;
// next steps to the next arrangement, home moves it to its home place.
void LayoutConsoleWindow(Console &console, bool next, bool home);
void ReleaseRushAnswerButton(Console &console);
void BroadcastButton_Click(Console &console, int item);
void ExerciseButton_Click(Console &console, int item);
// The exam hint, the question count, the question to issue and the
// standard-answer summary in the status bar; loads AnswerGroups with the
// options of the question to issue.
void ShowAnswerSummary(Console &console);
// A function button (1 to 11) clicked on a window.
void FunctionButton_Click(Console &console, ConsoleWindow window, int function);
// The item-button families. family is the function (0 to 11) or 99 for the
// system settings; the click decides the direction from the button's mark.
void ItemButton_Click(Console &console, ConsoleWindow window, int family, int item);
// The buttons that work in every function: the public buttons and the
// source panel's. A source button's press carries the mouse button (1
// left, 2 right: the source's volume).
void MusicButton_MouseDown(Console &console, int index, int button);
void MOutButton_Click(Console &console);
void SpeakerButton_MouseDown(Console &console, int button);
void RecButton_Click(Console &console);
void CallButton_Click(Console &console);
void EarMSourceButton_Click(Console &console);
void BoxHelpButton_Click(Console &console);
void VideoSpyButton_Click(Console &console);
