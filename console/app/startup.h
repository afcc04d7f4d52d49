#pragma once

#include <QRect>
#include <QString>

class Console;

// How the start-up ended: the console runs on, or it ends at once (a second
// instance, an unsuitable display) without any shutdown step.
enum class StartupResult { Running, EndProgram };

// The program's start: brings every table into its first state in a fixed
// order, loads the main window, refuses a second instance and an unsuitable
// display, shows the main window and starts the hardware.
StartupResult Main(Console &console);

void InitGlobals(Console &console);
void LoadBuiltInAccounts(Console &console);
void SetSoundRecorderPaths(Console &console);
void SetItemButtonPositions(Console &console);
int GetTaskBarState(const Console &console);

// Sets the three display flags from the screen; true when any fails.
bool ComputeDisplayFlags(Console &console);
// The main window's place and size in twips, chosen by the dpi flag, and in
// pixels of that dpi (both sets give 1032 x 776 at (-4, -4)).
QRect MainWindowTwips(bool dpiLow);
QRect MainWindowPixels(bool dpiLow);
// Where the main window's frame goes on a desktop whose free area is
// `desk`: at the designed place, which hides the frame's border on a
// screen of the window's own size; on a larger screen, in its top-left
// corner, so that the title bar and the borders stay on the screen.
QPoint MainWindowPlace(const QRect &designed, const QRect &desk);

