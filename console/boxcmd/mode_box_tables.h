#pragma once

#include <QtGlobal>

#include <array>

class Console;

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

// The in-class phone's call groups are numbered 1 to 40.
inline constexpr int CallGroupCount = 40;

// One call group of the in-class phone: busy while it has members, and the
// colour it was given when the function was entered.
struct CallGroupRow {
    bool Busy = false;
    qint32 Color = -1;
};

// The function modes' tables that the box command set routes by: the
// in-class phone (its start, the seats' calls and the call groups), the
// channel marks of exercise teams and call groups, the monitoring cycle and
// the public buttons that are on. Part of the modes' state (ModeState).
struct ModeBoxTables {
    bool NetPhoneStarted = false;
    // Item buttons 1 to 5 of function 0 (monitor, pause, content view,
    // remote control, intercom): on while set.
    std::array<bool, 6> NullButtonOn{};
    // The monitoring cycle: word 1 the student now monitored, word 2 the
    // student the ZYL monitoring addresses (0 none; entry 0 unused).
    std::array<qint16, 3> SpyCycle{};

    // Per seat 1 to 80 its phone row.
    std::array<PhoneSeatRow, 81> PhoneSeatTable{};
    // Rows 1 to 40 (exercise team or call group) of channel flags 1 to 96.
    std::array<std::array<bool, 97>, 41> TeamChannelMarks{};
    // Call groups 1 to CallGroupCount of the in-class phone (row 0 unused).
    std::array<CallGroupRow, CallGroupCount + 1> CallGroupTable{};
};

// The look-ups of the call groups (every call between boxes is a group 1
// to 40; see modes/call_groups.h for joining and leaving them).

// A group holds at most this many active seats (two with the call centre).
int CallGroupLimit(const Console &console);
// The first free group, 0 when all 40 are busy.
int FindFreeCallGroup(const Console &console);
// Active seats 1 to SeatCount in the group.
int CountCallGroupMembers(const Console &console, int group);
// The first other active seat in the seat's group, 0 when there is none.
int FindCallGroupPartner(const Console &console, int seat);
// The members of the seat's call (0 to 4), counted up to the first empty
// slot.
int CountCallPartners(const Console &console, int seat);
