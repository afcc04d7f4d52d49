#pragma once

class Console;

// Starting a material download from its window.

// The window's running state: the run owns it, Stop works, Close and the
// choice do not.
void EnterLoadRunning(Console &console);
// Makes the staging folders and stages the script (the preparation
// window); false when the teacher box's drive did not come for its
// segments (the teacher box is switched off, the teacher told, the
// download stopped).
bool PrepareLoadStaging(Console &console);
// Start: the converter's presence, the repeats, the preparation and the
// run (offline without the hardware). segment is the one the segment list
// shows (the log's run record).
void StartMaterialLoad(Console &console, int repeatCount, int segment);
