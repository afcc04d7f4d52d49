#pragma once

class Console;

// Marks source button `index` (1 to 9) on the main window, and on the
// floating console too unless only the main window is to show it (the
// teacher's network talk).
void markSourceButtonOf(Console &console, int index, bool on, bool handBoxToo);
