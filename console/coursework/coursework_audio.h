#pragma once

class Console;

// The course-work audio as the rest of the console calls it.

// All A-B segments unset and the setup dialog's drive and folders
// forgotten (start-up).
void ResetAccSegments(Console &console);
// Practice on all boxes, started and stopped in a small window (modal).
void ShowAccPracticeForm(Console &console);

// Not built yet.
void ResetAccJobTable(Console &console, bool keep);
void ResetAccTurnInTable(Console &console, bool keep);
// The modal windows of the course-work audio files: segment setup,
// download to the boxes, turn-in.
void ShowAccSetupForm(Console &console);
void ShowAccDownloadForm(Console &console);
void ShowAccTurnInForm(Console &console);
