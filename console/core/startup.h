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
bool HasSoundRecorderParts(const Console &console);
void LoadBuiltInAccounts(Console &console);
void DetectPellar(Console &console);
void SetSoundRecorderPaths(Console &console);
void SetItemButtonPositions(Console &console);
QString GetProgramVersion();
QString GetProductPrefix(const Console &console);
// The main window's caption (three blanks, product prefix, title, " V",
// version); the screen-broadcast lock suffix is the callers' business.
QString MainCaption(const Console &console);
void SetMainCaptions(Console &console);
int GetTaskBarState(const Console &console);
void ShowSiteMapMenu(Console &console);
void ApplySkipHardwareFlags(Console &console);
void SetTouchScreenBand(Console &console);
void SetConsolePanelsEnabled(Console &console, bool enabled);
// Ends the blink of one seat's label (the StudOperTimer's tag holds the
// seat) and leaves the box code or the seat text steady.
void StopStudentOperBlink(Console &console);

// Sets the three display flags from the screen; true when any fails.
bool ComputeDisplayFlags(Console &console);
// The main window's place and size in twips, chosen by the dpi flag, and in
// pixels of that dpi (both sets give 1032 x 776 at (-4, -4)).
QRect MainWindowTwips(bool dpiLow);
QRect MainWindowPixels(bool dpiLow);

// The built-in window font when the language has not set one.
inline constexpr const char *FallbackFontName = "Lucida Console";
