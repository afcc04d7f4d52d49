#pragma once

#include "platform/settings_text.h"
#include "seatmap/seat_tables.h"

#include <QRect>

#include <array>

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
    qint32 SiteLineColor = 0x404080;    // "SiteLineColor.Par"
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

    std::array<HelpQueueEntry, HelpQueueCapacity + 1> HelpQueue{};
    int HelpQueueCount = 0;

    // Seat-locate row and column of the seat whose pairing started last.
    int PairLocateRow = 0;
    int PairLocateCol = 0;
};
