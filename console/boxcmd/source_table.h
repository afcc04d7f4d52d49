#pragma once

#include <QtGlobal>

#include <array>

class Console;

// Nine controls: at most eight sources, so that one index is left for the
// MP3 button.
inline constexpr int MaxSourceButtons = 8;

// One slot of the audio-source buttons: shown or not, its source type
// (0 none, 1 teacher, 2 control PC, 3 content PC, ...) and its channel.
struct SourceButtonSlot {
    bool Visible = false;
    int SourceType = 0;
    int Channel = 0;
};

// A cascaded free-source key: source type and its audio channel.
struct SourceButtonRow {
    quint8 Type = 0;
    qint16 Channel = 0;
};

// The audio sources as the box command set routes them: the source
// buttons' slots and marks, the cascaded free-source keys, and the
// earphone broadcast and amplifier buttons. Part of the console panel's
// state (PanelState), which lays the buttons out and draws them.
struct SourceTable {
    std::array<SourceButtonSlot, 10> SourceButtonSlots{}; // buttons 1 to 9
    std::array<SourceButtonRow, 8> CascadeChannels{};     // keys 1 to 7

    // The console toggle buttons as their MainForm tags say: source buttons
    // 1 to 9 (1 the teacher's source), the earphone broadcast (MOutButton)
    // and the amplifier (SpeakerButton). A mark is the one record of a
    // button being on; its colour is drawn from it.
    int SourceButtonCount = 0;
    std::array<bool, 10> MusicButtonOn{};
    // The floating console's source marks: the same as the main window's,
    // except that the teacher's network talk marks the main window only.
    std::array<bool, 10> HandBoxMusicButtonOn{};
    bool MOutButtonOn = false;
    bool SpeakerButtonOn = false;
    // The one source button other than 1 that is on; SourceButtonCount + 1
    // is the recorder button; 0 none.
    int ActiveSourceButton = 0;
};

// Source button 1 to 9 is on (its tag on the main window is set); button 1
// is the teacher's source.
bool MusicButtonOn(const Console &console, int button);
// Switches the mark of source button `index` on both consoles.
void MarkSourceButton(Console &console, int index, bool on);
// Marks source button `index` (1 to 9) on the main window, and on the
// floating console too unless only the main window is to show it (the
// teacher's network talk).
void markSourceButtonOf(Console &console, int index, bool on, bool handBoxToo);
// The audio channel of the first source button that is on, from button 2
// (skipTeacher) or 1 up to the number of source buttons; -1 when none is.
int GetActiveSourceChannel(const Console &console, bool skipTeacher);
// The first source button 1 to 9 of a source type, 0 when there is none.
int FindSourceButtonByType(const Console &console, int sourceType);

// SourceButtonSlots and SourceButtonCount from the channel setup.
void BuildSourceButtonTable(Console &console);
// CascadeChannels: the enabled non-teacher channels, computers first.
void BuildSourceChannelOrder(Console &console);
