#pragma once

#include <QtGlobal>

// The run flags of the function modes that the seat map and the
// subsystems below the modes read (console.modeFlags): the group and team
// plans being assigned, the interpreter's phone talk, the closing of an
// item mode and the box recorder windows' tab. A part of the modes' state
// (ModeState), so its readers need not reach the modes.
struct ModeFlags {
    // Group exercise and group broadcast: true while the teacher assigns
    // seats to user-defined teams or groups; the current plan (0 none,
    // -1 a team file loaded).
    bool ExerciseAssigning = false;
    int ExercisePlan = 0;
    // Stored with the plan in the class's team file.
    int ExerciseTeamSize = 0;
    int ExerciseTeamFileKind = 0;
    bool BroadcastAssigning = false;
    int BroadcastPlan = 0;
    // Interpreter system: the talk partner is reached by phone.
    bool PhoneTalkFlag = false;
    // True while the item mode of the function being left is closed; the
    // seat map is not redrawn meanwhile.
    bool ItemModeClosing = false;
    bool BlockTeamsActive = false;
    int BroadcastGroupSize = 0;
    // Tab shown in the box recorder windows, and 0xFF while a recording runs
    // from them.
    int RecWindowTab = 0;
    quint8 RecWindowRecording = 0;
    // The audio/video linkage page has just been saved: the box-code page
    // opens after it.
    bool ChannelSetupSaved = false;
};
