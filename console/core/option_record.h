#pragma once

#include "core/settings_file_names.h"

class Console;


// Sets the defaults, reads "AdvanceOption.Par" up to its first missing or
// malformed line, then derives the seat geometry and forces the fixed fields.
void LoadAdvanceOptions(Console &console);
// Writes all 126 fields whole and atomically; false when the write failed
// (the previous file is then kept, and the failure is logged).
bool SaveAdvanceOptions(Console &console);
// Seat geometry from OptSiteNumber: 64 gives 8 columns, anything else 10.
void DeriveSeatGeometry(Console &console);

// Copies "AdvanceOption.Par" to the work temp folder before the options
// dialog saves; false (and no change check to follow) while a backup is
// owed, changes are to be ignored, or the copy could not be made.
bool BackupOptionFile(Console &console);
// Compares the saved file with that copy line by line; on a difference
// warns and makes the next start back the system files up.
void CheckOptionFileChanged(Console &console);

void ApplySkipHardwareFlags(Console &console);

void SetTouchScreenBand(Console &console);
