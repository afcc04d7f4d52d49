#pragma once

class Console;

// The course-work audio as the rest of the console calls it.

// Not built yet.
void ResetAccSegments(Console &console);
void ResetAccJobTable(Console &console, bool keep);
void ResetAccTurnInTable(Console &console, bool keep);
// The modal windows of the course-work audio files: segment setup,
// download to the boxes, practice, turn-in.
void ShowAccSetupForm(Console &console);
void ShowAccDownloadForm(Console &console);
void ShowAccPracticeForm(Console &console);
void ShowAccTurnInForm(Console &console);
