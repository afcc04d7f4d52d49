#pragma once

#include "seatmap/mode_flags.h"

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

// One call group of the in-class phone: busy while it has members, and the
// colour it was given when the function was entered.
struct CallGroupRow {
    bool Busy = false;
    qint32 Color = -1;
};

// The run flags of the function modes that other subsystems read (the
// active function and item are the core's: CoreState::CurrentFunction).
// The flags the seat map and the subsystems below the modes read are its
// part ModeFlags (console.modeFlags).
struct ModeState : ModeFlags {
    // Interpreter system: which source buttons 1 to 9 showed before the
    // speaking assignment or the playback of one student's work reshaped
    // the source panel.
    std::array<bool, 10> SavedSourceButtonVisible{};
    bool RushAnswerOn = false;
    bool NetPhoneStarted = false;
    // Free-source keys 1 to 5 the boxes may pick (row 0 unused).
    std::array<bool, 6> FreeSourceKeys{};
    // Item buttons 1 to 5 of function 0 (monitor, pause, content view,
    // remote control, intercom): on while set.
    std::array<bool, 6> NullButtonOn{};
    // The monitoring cycle: word 1 the student now monitored, word 2 the
    // student the ZYL monitoring addresses (0 none; entry 0 unused), and
    // the seconds per student (3 to 9).
    std::array<qint16, 3> SpyCycle{};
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

    // Per seat 1 to 80 its phone row.
    std::array<PhoneSeatRow, 81> PhoneSeatTable{};
    // Rows 1 to 40 (exercise team or call group) of channel flags 1 to 96.
    std::array<std::array<bool, 97>, 41> TeamChannelMarks{};
    // Call groups 1 to 40 of the in-class phone (row 0 unused).
    std::array<CallGroupRow, 41> CallGroupTable{};
};

