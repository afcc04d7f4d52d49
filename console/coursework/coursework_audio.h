#pragma once

class Console;

// The course-work audio as the rest of the console calls it.

// All A-B segments unset and the setup dialog's drive and folders
// forgotten (start-up).
void ResetAccSegments(Console &console);
// The modal windows of the course-work audio files: the setup of an
// audio file's A-B segments, practice on all boxes.
void ShowAccSetupForm(Console &console);
void ShowAccPracticeForm(Console &console);

// Not built yet.
void ResetAccJobTable(Console &console, bool keep);
void ResetAccTurnInTable(Console &console, bool keep);
// The modal windows of the download to the boxes and of the turn-in.
void ShowAccDownloadForm(Console &console);
void ShowAccTurnInForm(Console &console);
