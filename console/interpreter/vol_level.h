#pragma once

class Console;

// The volume of one port of the audio unit as the volume dialog sets it:
// the row VolumeButton of MusicCombTable (1 to 8 a source, 9 the
// amplifier) holds the level, VolumeChannel is the port.

inline constexpr int LowestPortLevel = 1;
inline constexpr int HighestPortLevel = 9;

// The level the dialog opens at: the row's stored level within the
// slider's range.
int StoredPortLevel(const Console &console);
// A level the teacher chose: to the host at once.
void SendPortLevel(Console &console, int level);
// The dialog closes: the level into the row, "MusicComb.Par" written whole.
void StorePortLevel(Console &console, int level);
