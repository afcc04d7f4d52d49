#pragma once

#include "platform/stored_color.h"

#include <QtGlobal>

#include <array>

// One entry of the group palette: a colour and whether the scheme offers it.
struct PaletteEntry {
    qint32 Color = 0;
    bool InUse = false;
};

// The colour scheme of RefColor.Par (colours packed 0x00BBGGRR, or system
// colours): seats, buttons, the seat frame's 3-D lines and the 20 colours
// handed out to groups and teams. Defaults are those of a lab without the
// file.
struct ColorScheme {
    qint32 SelectColor = 0xFFFEE8;
    qint32 SeatNormalColor = SysButtonFaceColor;
    qint32 LightLineColor = 0xDFDFDF;
    qint32 DarkLineColor = 0x8A8A8A;
    qint32 ActiveButtonColor = 0xDCFEFC;
    qint32 RandomPickColor = 0xFFFEE8;

    // Rows 1 to 20; row 0 unused.
    std::array<PaletteEntry, 21> GroupPalette{{
        {},
        {0xDBE1FD, true}, {0xD9FFD9, true}, {0xFFD5DF, true}, {0xF8F8F8, true},
        {0xF0EEC1, true}, {0xC7FAF9, true}, {}, {}, {}, {},
        {0x80FF80, true}, {0xFFFF80, true}, {0x8000FF, true}, {0x00FFFF, true},
        {0xFF80FF, true}, {0xFFBA75, true}, {}, {}, {}, {},
    }};
};
