#pragma once

#include <QtGlobal>

#include <array>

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
};

// The name the seat map and the seat faces first knew it by.
using ModeState = ModesState;

inline constexpr int SystemSettingsFunction = 99;
