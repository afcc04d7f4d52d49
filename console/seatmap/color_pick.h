#pragma once

#include <QtGlobal>

// The colour picker's call and answer (console.colorPick): the seat-map
// menus and pages pick a group colour with it. A part of the options'
// state (OptionsState).
struct ColorPick {
    // The colour picker's answer (0x00BBGGRR), -1 when nothing was picked,
    // and what its caller allows: kind 1 offers a colour of the teacher's
    // own whatever the options say.
    qint32 PickedColor = -1;
    int ColorPickKind = 0;
};
