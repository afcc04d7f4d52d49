#pragma once

#include "boxcmd/mode_box_tables.h"

#include <QtGlobal>

#include <array>

// The run flags of the function modes that other subsystems read (the
// active function and item are the core's: CoreState::CurrentFunction).
// The tables the box command set routes by are its part ModeBoxTables.
struct ModeState : ModeBoxTables {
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
    // Interpreter system: which source buttons 1 to 9 showed before the
    // speaking assignment or the playback of one student's work reshaped
    // the source panel.
    std::array<bool, 10> SavedSourceButtonVisible{};
    // True while the item mode of the function being left is closed; the
    // seat map is not redrawn meanwhile.
    bool ItemModeClosing = false;
    bool BlockTeamsActive = false;
    int BroadcastGroupSize = 0;
    // Tab shown in the box recorder windows, and 0xFF while a recording runs
    // from them.
    int RecWindowTab = 0;
    quint8 RecWindowRecording = 0;

    bool RushAnswerOn = false;
    // Free-source keys 1 to 5 the boxes may pick (row 0 unused).
    std::array<bool, 6> FreeSourceKeys{};
    // The monitoring cycle's seconds per student (3 to 9).
    int SpyIntervalSec = 3;

    // Random pick: how many students (1 to 8) at which speed (1 to 4), the
    // timer interval at which the draw ends (ms), and the seats of the set
    // shown with the fill colours they had (slots 1 to 10; -1 empty).
    int RandomPickCount = 1;
    int RandomPickSpeed = 1;
    int RandomPickLimit = 500;
    std::array<int, 11> RandomPickSeats{};
    std::array<qint32, 11> RandomPickSavedColors{};

    // The function whose recorder item started the external recorder.
    int RecorderProgramFunction = 0;

    // Data management: the lit item was pressed again (not left by a
    // switch or replaced by another item).
    bool DataAdButtonPressed = false;

    // The audio/video linkage page has just been saved: the box-code page
    // opens after it.
    bool ChannelSetupSaved = false;
};

