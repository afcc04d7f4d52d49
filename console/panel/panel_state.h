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
};
