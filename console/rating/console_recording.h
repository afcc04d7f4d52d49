#pragma once

class Console;

// The console's own recording and the rating as the rest of the console
// calls them.

// Not built yet.
void ResetWorkRatingTable(Console &console);
void ResetRatingState(Console &console);
bool RatingUnsaved(Console &console);
void UnloadRecorderForm(Console &console);
void UnloadRecorderForm_V2(Console &console);
// The homework rating window (modal) and the WAV and MP3 recorder windows
// (modeless).
void ShowWorkRatingForm(Console &console);
void ShowRecorderForm(Console &console);
void ShowRecorderForm_V2(Console &console);
// The interpreter's grading windows (modal): the booth recordings and the
// room recorders' homework.
void ShowVoiceRatingForm(Console &console);
void ShowRoomRatingForm(Console &console);
