#pragma once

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
};
