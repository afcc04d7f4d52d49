#pragma once

class Console;

// Start of a collection once the window has normalised and stored its
// lists: the converter must be there (unless the demonstration runs or
// nothing is decoded), the teacher names the class folder (UsbFolderForm),
// the folder is made, the window goes running, the last run's table and
// the temporary folder are emptied, the order and bars are set, and the run
// starts. Returns when the run has ended, or at once when the teacher
// cancelled or something was missing.
void StartSubmitWork(Console &console, int repeatCount);

// The window runs a repeat: the choice, Start and Close locked, Stop
// offered, no stop pending; the last repeat's table and list emptied.
void EnterSubmitRepeat(Console &console);
