#pragma once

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
    PerSeat<QRect> SeatPos;
    PerSeat<quint8> SeatArea{};   // stage area: 0 none, 1 area A, 2 area B
    PerSeat<QString> SeatAreaLabel; // stage channel of a stage-area seat, decimal text

    std::array<HelpQueueEntry, HelpQueueCapacity + 1> HelpQueue{};
    int HelpQueueCount = 0;

    // Seat-locate row and column of the seat whose pairing started last.
    int PairLocateRow = 0;
    int PairLocateCol = 0;
};
