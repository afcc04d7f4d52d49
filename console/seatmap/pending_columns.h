/*
 * Pairs each pending copy in SeatTablesState with the SeatInfoRow field it belongs to, as member
 * pointers, so code can walk all the pairs in one loop instead of naming each one.
 */
#pragma once

#include "core/seat_tables_state.h"

#include <array>

// Which pending copy belongs to which column of the seat table.
template <typename T>
struct PendingColumnLink {
    // One member pointer leads to the pending copy in the seat tables and the other to the
    // matching cell of a seat row; both must hold the same T.
    PendingColumn<T> SeatTablesState::*copy;
    T SeatInfoRow::*cell;
};

// The array sizes must match the number of initialisers: eight flag links here and four byte links
// below.
inline constexpr std::array<PendingColumnLink<bool>, 8> PendingFlagColumns{{
    {&SeatTablesState::PendingSelect, &SeatInfoRow::Selected},     // 5
    {&SeatTablesState::PendingTalk, &SeatInfoRow::Talk},           // 6
    {&SeatTablesState::PendingFlag7, &SeatInfoRow::Screen},        // 7
    {&SeatTablesState::PendingFlag8, &SeatInfoRow::RemoteControl}, // 8
    {&SeatTablesState::PendingFlag10, &SeatInfoRow::ListenIn},     // 10
    {&SeatTablesState::PendingFlag11, &SeatInfoRow::Joined},       // 11
    {&SeatTablesState::PendingFlag22, &SeatInfoRow::RecModeFlag},  // 22
    {&SeatTablesState::PendingFlag25, &SeatInfoRow::Translate},    // 25
}};

inline constexpr std::array<PendingColumnLink<quint8>, 4> PendingByteColumns{{
    {&SeatTablesState::SeatMusicType, &SeatInfoRow::MusicType},       // 12
    {&SeatTablesState::GroupState, &SeatInfoRow::GroupState},         // 15
    {&SeatTablesState::SeatMusicChannel, &SeatInfoRow::MusicChannel}, // 18
    {&SeatTablesState::SeatRecState, &SeatInfoRow::RecState},         // 20
}};

inline constexpr PendingColumnLink<qint16> PendingValue21Column{&SeatTablesState::PendingValue21,
                                                                &SeatInfoRow::Reserved21};

// Runs visit(link) for every pending copy and its table column.
template <typename Visit>
void forEachPendingColumn(Visit visit)
{
    // The visitor is called with three different link types, so it must accept PendingColumnLink
    // of bool, quint8 and qint16; it sees the flags first, then the bytes, and the qint16 link
    // last.
    for (const auto &link : PendingFlagColumns)
        visit(link);
    for (const auto &link : PendingByteColumns)
        visit(link);
    visit(PendingValue21Column);
}
