#pragma once

#include <QtGlobal>

// What the options dialogs and the colour picker keep for the whole run.
struct OptionsState {
    // The tab an options dialog opens on: the one shown when it last closed.
    int OptionLastTab = 0;
    // The seat arrangement (1 to 4) picked in the open options dialog; OK
    // takes it over.
    int OptionSiteArrange = 1;
    // The colour picker's answer (0x00BBGGRR), -1 when nothing was picked,
    // and what its caller allows: kind 1 offers a colour of the teacher's
    // own whatever the options say.
    qint32 PickedColor = -1;
    int ColorPickKind = 0;
};
