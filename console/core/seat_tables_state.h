#pragma once

#include "core/seat_tables.h"
#include "core/seat_control_model.h"

#include <QRect>

#include <array>

// The seat map's tables that most of the console reads (console.seats): the
// seat table with its pending copies, the box codes and seat-locate codes,
// the seat rectangles, the help queue and the per-seat controls. The seat
// map's own display and setup state is apart (seatmap/seatmap_state.h,
// console.seatmap), so a change there rebuilds only its readers.
struct SeatTablesState {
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

    std::array<HelpQueueEntry, HelpQueueCapacity + 1> HelpQueue{};
    int HelpQueueCount = 0;

    // The per-seat controls of the seat map (grid, faces, icons, setup boxes).
    SeatControlModel controls;
};
