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

    // True while the item mode of the function being left is closed; the
    // seat map is not redrawn meanwhile.
    bool ItemModeClosing = false;
    // Team plan of the group exercise (0 none, 1 by column, 2 by row, 3 block
    // plan, 4 random, 5 user-defined, 6 block teams, 7 by box channel, -1 a
    // loaded team file) and group plan of the broadcast (0 none, 1 by column,
    // 2 by row, 3 checker pattern, 4 user-defined, 5 by box channel).
    int ExercisePlan = 0;
    int BroadcastPlan = 0;
    // Seats are being assigned to user-defined teams or groups.
    bool ExerciseAssigning = false;
    bool BroadcastAssigning = false;
    bool BlockTeamsActive = false;
    int BroadcastGroupSize = 0;
    // The interpreter's talk partner is reached by phone.
    bool PhoneTalkFlag = false;
    // Tab shown in the box recorder windows, and 0xFF while a recording runs
    // from them.
    int RecWindowTab = 0;
    quint8 RecWindowRecording = 0;
};

// The name the seat map and the seat faces first knew it by.
using ModeState = ModesState;

inline constexpr int SystemSettingsFunction = 99;
