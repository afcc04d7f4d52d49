#pragma once

#include "rating/recorder_class.h"

class Console;

// The console's own recording and the rating as the rest of the console
// calls them.

// The one wave recorder and player of the console, made by its first use:
// the recorder windows, the rating dialogs, the A-B repeat window and the
// course-work setup play through it (sClose, sOpen, sStop, sSetPlayPos,
// sPlay, sGetPos, sGetPlayStatus ...).
RecorderClass &WaveRecorder(Console &console);

// The WAV and MP3 recorder windows (modeless, beside the console): shown
// by the recorder items, unloaded by them and at shutdown. An unload asks
// what the window's own close asks about an unsaved recording.
void ShowRecorderForm(Console &console);
void UnloadRecorderForm(Console &console);
void ShowRecorderForm_V2(Console &console);
void UnloadRecorderForm_V2(Console &console);

// The ratings' tables emptied (start-up, a change of teacher or class, the
// system settings): the homework's, and the interpreter's booth and room
// recordings'.
void ResetWorkRatingTable(Console &console);
void ResetRatingState(Console &console);
// Some homework score not yet exported is held.
bool RatingUnsaved(Console &console);
// The homework rating window (modal).
void ShowWorkRatingForm(Console &console);
// The interpreter's grading windows (modal): the booth recordings and the
// room recorders' homework.
void ShowVoiceRatingForm(Console &console);
void ShowRoomRatingForm(Console &console);
