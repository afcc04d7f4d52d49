#pragma once

#include "boxcmd/mode_box_tables.h"
#include "seatmap/mode_flags.h"
#include <QtGlobal>

#include <array>

// The run flags of the function modes that other subsystems read (the
// active function and item are the core's: CoreState::CurrentFunction).
// The flags the seat map and the subsystems below the modes read are its
// part ModeFlags (console.modeFlags); the tables the box command set routes
// by are its part ModeBoxTables (console.modeBoxTables).
struct ModeState : ModeFlags, ModeBoxTables {
    // Interpreter system: which source buttons 1 to 9 showed before the
    // speaking assignment or the playback of one student's work reshaped
    // the source panel.
    std::array<bool, 10> SavedSourceButtonVisible{};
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
};

