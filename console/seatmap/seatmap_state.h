#pragma once

#include "boxcmd/seat_areas.h"
#include "core/seat_tables.h"
#include "platform/stored_color.h"
#include "seatmap/box_pairing.h"

#include <QRectF>
#include <QString>

#include <array>

inline constexpr qint32 DefaultDividerColor = 0x404080; // red 128, green 64, blue 64
inline constexpr int MaxLocateRow = 20;

// Per seat its two divider lines: colours (0x00BBGGRR) and whether each is
// set (non-zero).
struct DividerRow {
    qint32 VColor = DefaultDividerColor; // line right of the seat
    qint32 HColor = DefaultDividerColor; // line below the seat
    qint32 VSet = 0;
    qint32 HSet = 0;
};

// Pages of the system settings that can hold unsaved edits.
enum ChangedPage : int {
    ChangedPageNone = 0,
    ChangedPageBoxCodes = 1,
    ChangedPagePcNo = 2,
    ChangedPageDividers = 3,
    ChangedPageSiteLocate = 4,
    ChangedPageVideoChannel = 5,
    ChangedPageBooths = 6,
    ChangedPageStageAreas = 7,
    ChangedPageHubs = 8,
};

inline std::array<qint32, MaxLocateRow + 1> filledLocateColors()
{
    std::array<qint32, MaxLocateRow + 1> colors;
    colors.fill(SysButtonFaceColor);
    return colors;
}

inline PerSeat<qint32> filledSeatColors()
{
    PerSeat<qint32> colors;
    colors.fill(SysButtonFaceColor);
    return colors;
}

// The white marker inside the seat that asked for help first.
struct FirstHelpMarkerState {
    bool Visible = false;
    qint32 FillColor = 0xFFFFFF;
    QRectF Bounds;
};

// The seat map's own display and setup state (console.seatmap): the label
// mode and face colours, the dividers, stage areas and PC numbers, the
// system-settings pages' edits and the box pairing. The tables most of the
// console reads are in core/seat_tables_state.h (console.seats).
struct SeatMapState : SeatAreas {
    // Seat-label mode: non-zero shows the seat-locate codes, 0 the seat
    // texts and student numbers.
    quint8 ShowLocateCodeFlag = 0;
    // Which copy of the music table the audio-source faces show: 1 pending,
    // 2 committed (3 and 4 the channel copies).
    quint8 FaceColumn = 2;
    // The calling faces turn their icon white.
    bool CallWhiteFlag = true;
    FirstHelpMarkerState FirstHelpMarker;
    // A seat's help frame was drawn since the help blink last found every
    // seat without one: the blink has frames to put back.
    bool HelpFramesDrawn = false;

    // Divider lines between seats (SiteLineColor.Par) and the colour the
    // divider buttons give to a line they switch on.
    PerSeat<DividerRow> Dividers{};
    qint32 SiteLineColor = DefaultDividerColor;
    // Seat colour per seat-locate row 1 to 20 (SiteLocate.Par); entry 0 unused.
    std::array<qint32, MaxLocateRow + 1> LocateColorTable = filledLocateColors();
    // Fixed team colour per seat, shared by the seats of one channel (BoxCode.Par).
    PerSeat<qint32> SeatFixedColor = filledSeatColors();
    // PC number per seat, one letter and 1 to 99 (PcNo.Par), and the texts
    // the pages and look-ups compare (the roster's seat-locate codes while
    // PC numbers are not enforced).
    PerSeat<QString> PcNo;
    PerSeat<QString> PcNoSnapshot;
    // Stage areas (PlayArea.Par): the colour; each seat's area index and
    // label are the part SeatAreas.
    qint32 PlayAreaColor = -1;

    // System-settings pages: the page with unsaved edits and the flags the
    // savers consume.
    int ChangedSettingsPage = ChangedPageNone;
    bool SiteLocateChanged = false;
    bool ChannelSetupChanged = false;
    std::array<bool, 73> ChannelCodeEdited{}; // per audio channel 0 to 72
    QString EditStartText; // text of the setup box that last got the focus
    int MenuSeat = 0;      // seat of the last right click on a setup page

    // Box pairing: the seat-locate position of the seat last started and the
    // blink timer's state ("A12": VOQ box of seat 12).
    int PairLocateRow = 0;
    int PairLocateCol = 0;
    BoxPairingState pairing;

    // Held while the seat grid is rebuilt: the seat map is not redrawn.
    bool RedrawLock = false;
};
