#pragma once

#include <QtGlobal>

#include <array>

inline constexpr int MaxAudioChannel = 72;

// One audio channel of the channel setup: enabled (1 on) and its source
// type (1 teacher, 2 control PC, 3 content PC, others the audio sources).
struct ChannelSetupRow {
    quint8 Enabled = 0;
    quint8 Type = 0;
};

// An audio-source button or a cascaded free-source key: source or channel
// type, and its audio channel.
struct SourceButtonRow {
    quint8 Type = 0;
    qint16 Channel = 0;
};

// One slot of the audio-source buttons: shown or not, its source type
// (0 none, 1 teacher, 2 control PC, 3 content PC, ...) and its channel.
struct SourceButtonSlot {
    bool Visible = false;
    int SourceType = 0;
    int Channel = 0;
};

// The button panel's tables the rest of the console reads.
struct PanelState {
    std::array<ChannelSetupRow, MaxAudioChannel + 1> ChannelSetup{}; // channels 0 to 72
    std::array<SourceButtonRow, 10> SourceButtons{};                 // buttons 1 to 9
    std::array<SourceButtonRow, 8> CascadeChannels{};                // keys 1 to 7
    std::array<SourceButtonSlot, 10> SourceButtonSlots{};            // slots 1 to 9
    // Source buttons shown (1 to 9).
    int SourceButtonCount = 0;
    // A source button is on (its tag "1"), and its back colour (the active
    // button colour while on).
    std::array<bool, 10> MusicButtonOn{};
    std::array<qint32, 10> MusicButtonBackColor{};
    // Item buttons that are on, by function (1 to 11; the public buttons of
    // no function are the modes' NullButtonOn) and item number.
    std::array<std::array<bool, 41>, 12> ItemButtonOn{};
};
