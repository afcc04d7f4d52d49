#pragma once

#include <QString>

#include <array>

// The network link of one seat (rows 1 to 80) or of the teacher's box (row
// 81): how the box bound itself to the seat, by what it said on its links.
struct TcpClientRow {
    bool Connected = false; // a greeting or log-in arrived on either link
    bool Online = false;    // both links are bound: the box is reachable
    int CmdSlot = -1;       // command socket slot, 0 or less none
    int FileSlot = -1;      // file socket slot, 0 or less none
    bool Heard = false;     // a heartbeat since the last watchdog tick
    // What a text-tag log-in announced: the box's own address (the voice
    // link talks to it) and its seat-locate code (a dial rings with it).
    QString Address;
    int LocateRow = 0;
    int LocateCol = 0;
};

inline constexpr int TcpClientRows = 81;
using TcpClientRowTable = std::array<TcpClientRow, TcpClientRows + 1>; // row 0 unused
