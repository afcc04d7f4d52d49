#pragma once

#include <QString>

class Console;

// What the work collection shows in its window while it runs, and the
// waits that keep the window alive.

// Draws the collection window (when open) from its view.
void RedrawSubmitWork(Console &console);
// The wait bar (DelayBar) at value of maximum.
void ShowSubmitDelayBar(Console &console, int value, int maximum);
// A student's box is taken up: the boxes bar advances, the files bar
// starts again, the box's tooltip names the student.
void ShowSubmitBoxStarting(Console &console, int student);
// Draws the window and lets the window's events run once.
void PumpSubmitWork(Console &console);

// Waits ms milliseconds on the console's clock, the wait's bar (DelayBar)
// following it when showBar; true as soon as StopRequested is set. The
// window's events run meanwhile (its stop handling disables every button
// first, so nothing enters it twice).
bool WaitWithSubmitDelayBar(Console &console, int ms, bool showBar);

// With step tips on, the caption "Seat No. : n   ->   <step text>" the
// per-file steps show; nothing otherwise.
void ShowSubmitFileStep(Console &console, int student, const QString &stepText);
