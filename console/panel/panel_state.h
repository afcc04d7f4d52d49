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

// The console button panel's tables; rows 1 to 9, row 0 unused.
struct PanelState {
    std::array<SourceButtonSlot, 10> SourceButtonSlots{};
    // Source buttons shown (1 to 9).
    int SourceButtonCount = 0;
    // A source button is on (its tag "1"), and its back colour (the active
    // button colour while on).
    std::array<bool, 10> MusicButtonOn{};
    std::array<qint32, 10> MusicButtonBackColor{};
    // Item buttons that are on, by function (0 the public buttons of no
    // function) and item number.
    std::array<std::array<bool, 41>, 12> ItemButtonOn{};
};
