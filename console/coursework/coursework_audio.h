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

// The course-work download's job table cleared; without keep also its file
// entries, the student range and the staging folders (start-up, a change
// of teacher, the system settings).
void ResetAccJobTable(Console &console, bool keep);
// The modal window of the download to the boxes.
void ShowAccDownloadForm(Console &console);
// The turn-in's table of the last run emptied; unless keep, its choice of
// students, segments and folder back to the defaults too.
void ResetAccTurnInTable(Console &console, bool keep);
// The modal window of the turn-in.
void ShowAccTurnInForm(Console &console);
