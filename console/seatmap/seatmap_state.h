#pragma once

#include "platform/settings_text.h"
#include "seatmap/box_pairing.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_map_services.h"
#include "seatmap/seat_tables.h"

#include <QRect>
#include <QRectF>

#include <array>

inline constexpr qint32 DefaultDividerColor = 0x404080; // red 128, green 64, blue 64
inline constexpr int MaxLocateRow = 20;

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

struct FirstHelpMarkerState {
    bool Visible = false;
    qint32 FillColor = 0xFFFFFF;
    QRectF Bounds;
};

// The seat map's tables: the seat table with its pending copies, the box
// codes and seat-locate codes, seat rectangles and the help queue.
struct SeatMapState {
    SeatInfoTable SeatInfo;

    PendingColumn<bool> PendingSelect;
    PendingColumn<bool> PendingTalk;
    PendingColumn<bool> PendingFlag7;
    PendingColumn<bool> PendingFlag8;
    PendingColumn<bool> PendingFlag10;
    PendingColumn<bool> PendingFlag11;
    PendingColumn<quint8> SeatMusicType;    // columns 1/2 of the music table (seat column 12)
    PendingColumn<quint8> SeatMusicChannel; // columns 3/4 of the music table (seat column 18)
    PendingColumn<quint8> GroupState;
    PendingColumn<quint8> SeatRecState;
    PendingColumn<qint16> PendingValue21;
    PendingColumn<bool> PendingFlag22;
    PendingColumn<bool> PendingFlag25;
    PerSeat<bool> SavedTalkFlags{};

    BoxCodeTable BoxCodes;
    SeatLocateTable SeatLocate;

    // Seat colours and numbers kept in the seat files of ParFile/.
    PerSeat<qint32> SeatFixedColor{};   // fixed team colour per seat ("BoxCode.Par")
    PerSeat<SettingsCell> PcNoTable{};  // PC number per seat ("PcNo.Par")
    PerSeat<QString> PcNoSnapshot{};    // the PC number texts the pages and look-ups compare
    qint32 SiteLineColor = DefaultDividerColor; // "SiteLineColor.Par"
    PerSeat<DividerRow> DividerTable{};
    std::array<qint32, 21> LocateColorTable{}; // seat colour per seat-locate group 1..20
    qint32 PlayAreaColor = -1;          // "PlayArea.Par"
    PerSeat<qint16> SeatAreaTable{};    // stage area index per seat, -1 none
    PerSeat<QString> SeatAreaLabel{};

    // Set by the seat setup pages; read by the box-code saver.
    bool SiteLocateChanged = false;
    bool ChannelSetupChanged = false;
    std::array<bool, 73> ChannelCodeEdited{}; // channels 1..72
    PerSeat<QRect> SeatPos;
    PerSeat<quint8> SeatArea{};   // stage area: 0 none, 1 area A, 2 area B

    std::array<HelpQueueEntry, HelpQueueCapacity + 1> HelpQueue{};
    int HelpQueueCount = 0;

    // The per-seat controls of the seat map (grid, faces, icons, setup boxes).
    SeatControlModel controls;

    // Seat-label mode: non-zero shows the seat-locate codes, 0 the seat
    // texts and student numbers.
    quint8 ShowLocateCodeFlag = 0;
    // Which copy of the music table the audio-source faces show: 1 pending,
    // 2 committed (3 and 4 the channel copies).
    quint8 FaceColumn = 2;
    // The calling faces turn their icon white.
    bool CallWhiteFlag = true;
    // What the seat map calls of its neighbours.
    SeatMapServices services;

    // System-settings pages: the page with unsaved edits.
    int ChangedSettingsPage = ChangedPageNone;
    QString EditStartText; // text of the setup box that last got the focus
    int MenuSeat = 0;      // seat of the last right click on a setup page

    // Box pairing: the seat-locate position of the seat last started and the
    // blink timer.
    int PairLocateRow = 0;
    int PairLocateCol = 0;

    // A listen-in flag was toggled through the intercom rule; the box command
    // set reads and clears it when it applies the changes.
    bool RecordSwitchFlag = false;
    // The white marker inside the seat that asked for help first.
    FirstHelpMarkerState FirstHelpMarker;
    BoxPairingState pairing;
};
