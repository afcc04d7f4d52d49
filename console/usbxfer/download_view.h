#pragma once

#include <QString>

class Console;

// What a material download shows in its window while it runs, and the
// waits that keep the window alive.

// Draws the download window (when open) from its view.
void RedrawDownload(Console &console);
// The wait bar (DelayBar) at value of maximum.
void ShowDownloadDelayBar(Console &console, int value, int maximum);
// A box is taken up (student number, 0 the teacher's box) with so many
// files: the boxes bar advances, the files bar starts again, the box's
// tooltip names it.
void ShowDownloadBoxStarting(Console &console, int box, int files);
// Draws the window and lets the window's events run once.
void PumpDownload(Console &console);
// Waits ms milliseconds on the console's clock, the wait's bar following
// it when showBar; true as soon as LoadStopRequested is set.
bool WaitWithDownloadDelayBar(Console &console, int ms, bool showBar);
// With step tips on, the caption "Seat No. : n   ->   <step text>".
void ShowDownloadFileStep(Console &console, int student, const char *stepTextKey);
