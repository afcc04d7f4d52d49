#pragma once

#include <QtGlobal>

#include <array>

// One seat of the in-class phone: the seats of its call (itself included,
// packed from 1; 0 empty), its phone state (0 idle, 1 calling, 2 ringing,
// 3 in a call), the tick of its dial (-1 none), the other seat of the
// pending dial and the state it had before that dial.
struct PhoneSeatRow {
    std::array<int, 5> Members{};
    int State = 0;
    qint64 DialTick = -1;
    int Other = 0;
    int Before = 0;
};

// The active function and item (0 none, 1 student data ... 11 console,
// 99 system settings) and the run flags of the function modes that other
// subsystems read.
struct ModesState {
    quint8 CurrentFunction = 0;
    quint8 CurrentFunctionItem = 0;
    bool RushAnswerOn = false;
    int RushAnswerSeat = -1;
    bool NetPhoneStarted = false;
    // Free-source keys 1 to 5 the boxes may pick (row 0 unused).
    std::array<bool, 6> FreeSourceKeys{};
    // Item buttons 1 to 5 of function 0 (monitor, pause, content view,
    // remote control, intercom): on while set.
    std::array<bool, 6> NullButtonOn{};
    // The monitoring cycle: word 2 is the student whose seat the ZYL
    // monitoring addresses (words 1-2; 0 unused).
    std::array<qint16, 3> SpyCycle{};

    // Per seat 1 to 80 its phone row.
    std::array<PhoneSeatRow, 81> PhoneSeatTable{};
    // Rows 1 to 40 (exercise team or call group) of channel flags 1 to 96.
    std::array<std::array<bool, 97>, 41> TeamChannelMarks{};
};
