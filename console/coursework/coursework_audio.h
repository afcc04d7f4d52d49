#pragma once

class Console;

// The course-work audio as the rest of the console calls it.

// Not built yet.
void ResetAccSegments(Console &console);
void ResetAccJobTable(Console &console, bool keep);
void ResetAccTurnInTable(Console &console, bool keep);
