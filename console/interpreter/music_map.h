#pragma once

#include <QString>

#include <array>

class Console;

// The audio list of the free audio source: five note boxes beside the
// first five entries of the channel cascade, named after their sources
// until the teacher writes names of their own, which the console keeps in
// MusicMapTexts from one opening to the next.

inline constexpr int MusicMapBoxCount = 5;
// A box takes at most this many characters from the keyboard.
inline constexpr int MusicMapTextLength = 40;

using MusicMapTextSet = std::array<QString, MusicMapBoxCount + 1>; // boxes 1 to 5

struct MusicMapBox {
    bool inUse = false;
    QString text;
    QString tip; // the source's name, on the box's label
};
using MusicMapView = std::array<MusicMapBox, MusicMapBoxCount + 1>;

// What the boxes show when the window opens: one box per shown cascade
// entry (the control PC only while its button is shown), the kept names
// when any was written, else the sources' names; equal texts numbered.
MusicMapView OpenMusicMap(const Console &console);

// Equal texts get numbers: a text and each text equal to it get "1", "2"
// ... and a blank appended (exact comparison; blank texts are skipped).
void NumberEqualTexts(MusicMapTextSet &texts);

// The window closes: the trimmed texts are kept (boxes not in use keep an
// empty text).
void KeepMusicMapTexts(Console &console, const MusicMapTextSet &texts);
// Empties the texts the audio-list window keeps between its openings.
void ClearAudioListText(Console &console);
