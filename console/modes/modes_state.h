#pragma once

#include <QtGlobal>

#include <array>

// The active function and its pressed item button: 0 none, 1 student data,
// 2 teaching, 3 group exercise, 4 group broadcast, 5 free audio source,
// 6 exam, 7 digital recorder, 8 in-class phone, 9 material making,
// 10 interpreter system, 11 console, 99 system settings (the item is then
// the system page 1 to 20).
struct ModeState {
    int CurrentFunction = 0;
    int CurrentFunctionItem = 0;

    // True while the item mode of the function being left is closed; the
    // seat map is not redrawn meanwhile.
    bool ItemModeClosing = false;
    // The monitoring cycle: the student number listened to now (0 none) and
    // the one it started with.
    std::array<qint16, 2> SpyCycle{};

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

inline constexpr int SystemSettingsFunction = 99;
