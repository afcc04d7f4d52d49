#pragma once

#include "platform/stored_color.h"

#include <QtGlobal>

// The colours of the seat map and the console buttons (packed 0x00BBGGRR,
// or system colours): seats, buttons and the seat frame's 3-D lines, as the
// colour scheme of RefColor.Par sets them. Defaults are those of a lab
// without the file.
struct ColorScheme {
    qint32 SelectColor = 0xFFFEE8;
    qint32 SeatNormalColor = SysButtonFaceColor;
    qint32 LightLineColor = 0xDFDFDF;
    qint32 DarkLineColor = 0x8A8A8A;
    qint32 ActiveButtonColor = 0xDCFEFC;
    qint32 RandomPickColor = 0xFFFEE8;
};
