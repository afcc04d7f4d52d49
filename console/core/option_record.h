#pragma once

class Console;

inline constexpr const char *AdvanceOptionFileName = "AdvanceOption.Par";

// Sets the defaults, reads "AdvanceOption.Par" up to its first missing or
// malformed line, then derives the seat geometry and forces the fixed fields.
void LoadAdvanceOptions(Console &console);
// Writes all 126 fields whole and atomically; false when the write failed
// (the previous file is then kept).
bool SaveAdvanceOptions(Console &console);
// Seat geometry from OptSiteNumber: 64 gives 8 columns, anything else 10.
void DeriveSeatGeometry(Console &console);
