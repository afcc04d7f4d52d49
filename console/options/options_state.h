#pragma once

#include "seatmap/color_pick.h"

// What the options dialogs keep for the whole run; the colour picker's
// part (ColorPick) is the seat map's.
struct OptionsState : ColorPick {
    // The tab an options dialog opens on: the one shown when it last closed.
    int OptionLastTab = 0;
    // The seat arrangement (1 to 4) picked in the open options dialog; OK
    // takes it over.
    int OptionSiteArrange = 1;
};
