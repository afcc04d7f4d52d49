#pragma once

// The active function and its pressed item button: 0 none, 1 student data,
// 2 teaching, 3 group exercise, 4 group broadcast, 5 free audio source,
// 6 exam, 7 digital recorder, 8 in-class phone, 9 material making,
// 10 interpreter system, 11 console, 99 system settings (the item is then
// the system page 1 to 20).
struct ModeState {
    int CurrentFunction = 0;
    int CurrentFunctionItem = 0;

    // Group exercise and group broadcast: true while the teacher assigns
    // seats to user-defined teams or groups; the current plan (0 none,
    // -1 a team file loaded).
    bool ExerciseAssigning = false;
    int ExercisePlan = 0;
    bool BroadcastAssigning = false;
    int BroadcastPlan = 0;
    // Interpreter system: the talk partner is reached by phone.
    bool PhoneTalkFlag = false;
};

inline constexpr int SystemSettingsFunction = 99;
