#pragma once

#include "seatmap/seatmap_state.h"

#include <array>

// Which pending copy belongs to which column of the seat table.
template <typename T>
struct PendingColumnLink {
    PendingColumn<T> SeatMapState::*copy;
    T SeatInfoRow::*cell;
};

inline constexpr std::array<PendingColumnLink<bool>, 8> PendingFlagColumns{{
    {&SeatMapState::PendingSelect, &SeatInfoRow::Selected},     // 5
    {&SeatMapState::PendingTalk, &SeatInfoRow::Talk},           // 6
    {&SeatMapState::PendingFlag7, &SeatInfoRow::Screen},        // 7
    {&SeatMapState::PendingFlag8, &SeatInfoRow::RemoteControl}, // 8
    {&SeatMapState::PendingFlag10, &SeatInfoRow::ListenIn},     // 10
    {&SeatMapState::PendingFlag11, &SeatInfoRow::Joined},       // 11
    {&SeatMapState::PendingFlag22, &SeatInfoRow::RecModeFlag},  // 22
    {&SeatMapState::PendingFlag25, &SeatInfoRow::Translate},    // 25
}};

inline constexpr std::array<PendingColumnLink<quint8>, 4> PendingByteColumns{{
    {&SeatMapState::SeatMusicType, &SeatInfoRow::MusicType},       // 12
    {&SeatMapState::GroupState, &SeatInfoRow::GroupState},         // 15
    {&SeatMapState::SeatMusicChannel, &SeatInfoRow::MusicChannel}, // 18
    {&SeatMapState::SeatRecState, &SeatInfoRow::RecState},         // 20
}};

inline constexpr PendingColumnLink<qint16> PendingValue21Column{&SeatMapState::PendingValue21,
                                                                &SeatInfoRow::Reserved21};

// Runs visit(link) for every pending copy and its table column.
template <typename Visit>
void forEachPendingColumn(Visit visit)
{
    for (const auto &link : PendingFlagColumns)
        visit(link);
    for (const auto &link : PendingByteColumns)
        visit(link);
    visit(PendingValue21Column);
}
