#pragma once

#include <QtGlobal>

#include <array>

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

// The console button panel's tables; rows from 1, row 0 unused.
struct PanelState {
    std::array<SourceButtonSlot, 10> SourceButtonSlots{}; // buttons 1 to 9
    std::array<SourceButtonRow, 8> CascadeChannels{};     // keys 1 to 7
};
