#pragma once

#include <QtGlobal>

#include <array>

// An audio-source button or a cascaded free-source key: source or channel
// type, and its audio channel.
struct SourceButtonRow {
    quint8 Type = 0;
    qint16 Channel = 0;
};

// The button panel's tables the rest of the console reads.
struct PanelState {
    std::array<SourceButtonRow, 10> SourceButtons{};                 // buttons 1 to 9
    std::array<SourceButtonRow, 8> CascadeChannels{};                // keys 1 to 7

    // The console toggle buttons as their MainForm tags say: source buttons
    // 1 to 9 (1 the teacher's source), the earphone broadcast (MOutButton)
    // and the amplifier (SpeakerButton). The windows draw both consoles
    // from these.
    int SourceButtonCount = 0;
    std::array<bool, 10> MusicButtonOn{};
    bool MOutButtonOn = false;
    bool SpeakerButtonOn = false;
    // The one source button other than 1 that is on; SourceButtonCount + 1
    // is the recorder button; 0 none.
    int ActiveSourceButton = 0;
};
