#pragma once

class Console;

// What the diagnosis run shows in its window (DoctorView): the window, when
// open, draws it again.
void RedrawDoctor(Console &console);
// The wait bar (DelayBar) at value of maximum.
void ShowDoctorDelayBar(Console &console, int value, int maximum);
