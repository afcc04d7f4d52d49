#pragma once

#include "core/console_window.h"
#include "mainwin/settings_login.h"
#include "mainwin/status_bar.h"
#include "mainwin/teacher_class_change.h"
#include "panel/frame_borders.h"

#include <QString>

class Console;
struct ConsoleWindowPanel;

// The main console window and the floating console as the rest of the
// console calls them. Both windows show one console model (MainWinState,
// PanelState); a handler that belongs to a window takes the window it runs
// for.
//
// More specific headers of this folder:
//   status_bar.h    hint texts, tooltips and the team details of a seat
//   key_handling.h  the key table and the seat-number entry
//   seat_mouse.h    the hit test and the rules of the seat controls

// The window that acts for the console as a whole: the main window with
// 64 seats, the floating console with 80.
ConsoleWindow ActiveConsoleWindow(const Console &console);
// A window's part of the panel model (its frames, function-button marks
// and selectors).
ConsoleWindowPanel &View(Console &console, ConsoleWindow window);
const ConsoleWindowPanel &View(const Console &console, ConsoleWindow window);
// Item frame 0 to 11 or 99 of a window.
bool ItemFrameVisible(const Console &console, ConsoleWindow window, int frame);
void SetItemFrameVisible(Console &console, ConsoleWindow window, int frame, bool visible);
// The window's mouse pointer is not the default one (busy, or the drag
// pointer of the main window).
bool WindowPointerBusy(const Console &console, ConsoleWindow window);
// The main window's pointer: 0 default, 11 hourglass, 99 the drag pointer.
int MainPointer(const Console &console);
// Both console windows show the model again.
void RefreshConsoleWindows(Console &console);

// A function button (1 to 11) clicked on a window: leaves the active
// function, quiets the hardware and enters the clicked one; the active
// function's button switches it off. A click during a switch is kept (the
// first one only) and replayed by the switch-replay timer.
void FunctionButton_Click(Console &console, ConsoleWindow window, int function);
// One tick of the switch-replay timer (100 ms).
void WaitFunModeTimer_Timer(Console &console);

// Enter: recolours the marked seats, sends the active function's routing
// through the box command set and commits the pending seat tables. The
// floating console's Enter and Undo are these.
void EnterButton_Click(Console &console);
// Undo: drops the pending selection and restores the pending tables.
void UndoButton_Click(Console &console);
// A selection waits for Enter (groups or teams being assigned): both Enter
// buttons flash, unless the option turns the flash off.
void StartEnterFlash(Console &console);

// The item-button families. family is the function (0 to 11) or 99 for the
// system settings; the click decides the direction from the button's mark.
void ItemButton_Click(Console &console, ConsoleWindow window, int family, int item);
void TuitionButton_Click(Console &console, int item, ConsoleWindow window = ConsoleWindow::Main);
void ExerciseButton_Click(Console &console, int item, ConsoleWindow window = ConsoleWindow::Main);
void BroadcastButton_Click(Console &console, int item, ConsoleWindow window = ConsoleWindow::Main);
void ExamButton_Click(Console &console, int item, ConsoleWindow window = ConsoleWindow::Main);

// The first row of the teacher table whose trimmed name is the trimmed
// name (the empty name finds the first row without one); 0 for none.
int TeacherRowOf(const Console &console, const QString &name);
// A teacher's console layout (1 to 5) from the teacher table, with the
// floating window's place and the teacher's row; the defaults (layout 4,
// 4635, 200, row 0) for an empty or unknown name.
int FindTeacherConsoleSettings(Console &console, const QString &teacher, int &left, int &top, int &row);
// The seat-label mode of a teacher, or of the option record for an empty
// or unknown name; text mode while the seat-locate codes are incomplete.
void LoadTeacherSeatLabelMode(Console &console, const QString &teacher);

// The main caption, with the screen-broadcast lock's marker while the lock
// is on.
void ShowMainCaption(Console &console);
void SetMainCaptions(Console &console);
// The windows' own texts in the language now set: the captions, the main
// window's menus, the teacher and class pictures' tooltips and the status
// bar's.
void ShowWindowTexts(Console &console);

// The timers of the main window. Each tick is a function of the console;
// the clock is the console's.
inline constexpr int HelpBlinkOnMs = 1200;
inline constexpr int HelpBlinkOffMs = 350;
inline constexpr int FunctionReplayMs = 100;
inline constexpr int EnterFlashMs = 350;
inline constexpr int PhoneRingTimeoutMs = 10000;
inline constexpr int EdgeWatchMs = 100;

// The help blink: the help frames of the seats that asked for help show
// 1200 ms and hide 350 ms in turn.
void BoxHelpTimer_Timer(Console &console);
// One tick of the Enter flash: both Enter buttons change their picture.
void EnterFlashTimer_Timer(Console &console);
// The blink of the seat label that waits for the teacher's next click.
void StudOperTimer_Timer(Console &console);
// The blink of the box-call button in the timer's tag.
void BoxCallTimer_Timer(Console &console);
// The timed answer collection (100 ms ticks).
void ForceGetTimer_Timer(Console &console);
// The tape deck's wait for the seats' replies.
void TapeOperTimer_Timer(Console &console);
// One step of the random pick's animation.
void RandomGetTimer_Timer(Console &console);
// Ends the phone calls that stayed unanswered for 10 s.
void NetPhoneTimer_Timer(Console &console);
// The screen-edge watch of the floating console, with the pointer's screen X.
void DispHandBoxTimer_Timer(Console &console, int screenX);

// Lays out every console panel (selectors, public, function, item and
// source buttons) for the seat layout in OptSiteNumber.
void LayoutConsolePanels(Console &console);
// Makes the main window (64) or the floating console (80) the console;
// with relayout the panels are laid out for that layout first. The
// floating console is shown (tag "*") or hidden as show says.
void ShowConsoleWindow(Console &console, int layout, bool relayout, bool show, bool home);
// The console for a new seat count (64 or 80) while the system settings
// are open: the floating console docked with only the system page, or the
// main window's console without its public and function buttons.
void ShowSettingsConsole(Console &console, int seats);

// The floating console's window: loaded hidden at start-up (centred on
// the main window), unloaded only at the program's end.
void LoadHandBoxForm(Console &console);
void UnloadHandBoxForm(Console &console);
// The floating console hidden, moved to a place (twips of the screen) and
// shown again.
void MoveHandBoxForm(Console &console, int left, int top);
// A place read from a teacher's row may lie off this screen (another
// display, a damaged row): the floating console comes back onto it.
void KeepConsoleWindowOnScreen(Console &console);
// Selects a tab of one of the floating console's tab strips (2 SSTab2,
// 4 SSTab4), which shows that page.
void SelectConsoleTab(Console &console, int strip, int tab);
// A right release on the seat map or the status bar: Enter when the
// teacher's right-click Enter is on and the seat is selected (true), else
// the floating console shown or hidden.
bool EnterOnRightClick(Console &console, int button, int seat);
void ToggleConsoleOnRightClick(Console &console, int button);
// The floating console shown (tag "*") or hidden, as it is.
void ShowHandBox(Console &console, bool shown);
// The floating console at its default place, shown, with only its system
// items.
void ShowConsoleWindowDocked(Console &console);
// Hides the console frames of the main window (teacher and class,
// public-function, function, source and no-source frames, item frames 0
// to 11 and 99) once the floating console carries them.
void HideConsoleFrames(Console &console);
// Hides the function buttons 1 to 11, Undo and Enter on both consoles.
void HideFunctionButtons(Console &console);
// Sizes the floating console and places its frames for its arrangement;
// next steps to the next arrangement, home moves it to its home place (F3).
void LayoutConsoleWindow(Console &console, bool next, bool home);
// Every 500 ms: the shown floating console's arrangement and place go
// into the current teacher's row (columns 6 to 8), which the next save
// of the teacher list writes.
void LeftTopTimer_Timer(Console &console);
// The keyboard focus to the floating console's key catcher while it is
// shown.
void FocusHandBoxKeys(Console &console);
// The console's key handling, to which other windows forward their keys:
// key codes and the shift mask (1 Shift, 2 Ctrl, 4 Alt) of a key going
// down or up, and the character of a key press.
void MainForm_KeyDown(Console &console, int keyCode, int shift);
void MainForm_KeyUp(Console &console, int keyCode, int shift);
void MainForm_KeyPress(Console &console, int keyAscii);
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

// Ends the blink of one seat's label (the StudOperTimer's tag holds the
// seat) and leaves the box code or the seat text steady.
void StopStudentOperBlink(Console &console);
