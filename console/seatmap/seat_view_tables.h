#pragma once

#include <QtGlobal>

#include <array>
#include <span>

// What a seat view knows about one seat, reduced to the facts its decision
// table tests. Each fact is one bit; a table row names the bits that must be
// set and the bits that must be clear, and the first row that holds gives
// the seat's display state.
enum SeatFact : quint32 {
    FactAbsent = 1u << 0,      // attendance state other than none, present, late
    FactSelected = 1u << 1,    // takes part in the function (column 5)
    FactTalk = 1u << 2,        // column 6
    FactScreen = 1u << 3,      // column 7
    FactKeyboard = 1u << 4,    // remote control, column 8
    FactListenIn = 1u << 5,    // column 10
    FactJoin = 1u << 6,        // column 11
    FactTranslate = 1u << 7,   // column 25
    FactRecorderOn = 1u << 8,  // recorder state other than 3 (stopped)
    FactPickIdle = 1u << 9,    // group-pick state 0 or 2
    FactPicked = 1u << 10,     // group-pick state 1
    FactSource = 1u << 11,     // an audio source (column 12 not 0)
    FactRoleShown = 1u << 12,  // phone role with the call-centre option
    FactBooth = 1u << 13,      // an interpreter booth seat
    FactMonitored = 1u << 14,  // the monitoring cycle is on this seat's student
};

struct SeatViewRow {
    quint32 mustSet;
    quint32 mustClear;
    int stateNoStudent; // the student number is 0
    int stateStudent;   // a student sits there: adds the name plate or name
};

// The result of one table: the state to draw (0: no row holds, the seat
// stays without a face) and the 1-based number of the row that gave it.
struct SeatViewResult {
    int state = 0;
    int row = 0;
    bool operator==(const SeatViewResult &) const = default;
};

constexpr SeatViewResult evaluateSeatView(std::span<const SeatViewRow> table, quint32 facts,
                                          bool hasStudent)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SeatViewRow &row = table[i];
        if ((facts & row.mustSet) == row.mustSet && (facts & row.mustClear) == 0)
            return {hasStudent ? row.stateStudent : row.stateNoStudent, int(i) + 1};
    }
    return {};
}

namespace seat_view_detail {
inline constexpr quint32 A = FactAbsent, Sel = FactSelected, T = FactTalk, S = FactScreen,
                         K = FactKeyboard, L = FactListenIn, J = FactJoin, Tr = FactTranslate,
                         R = FactRecorderOn, PI = FactPickIdle, P1 = FactPicked,
                         Src = FactSource, Role = FactRoleShown, B = FactBooth,
                         M = FactMonitored;
}

// No function, and student data without an item.
inline constexpr std::array<SeatViewRow, 6> IdleViewTable{{
    {seat_view_detail::A, 0, 51, 52},
    {seat_view_detail::M, seat_view_detail::T, 84, 86},
    {seat_view_detail::M | seat_view_detail::T, 0, 85, 87},
    {0, seat_view_detail::T | seat_view_detail::L, 1, 3},
    {seat_view_detail::L, seat_view_detail::T, 25, 27},
    {seat_view_detail::T, 0, 2, 4},
}};

// Teaching: with talk set the listen-in flag is not looked at; a running
// recorder wins over every flag but the selection.
inline constexpr std::array<SeatViewRow, 16> TuitionViewTable{{
    {seat_view_detail::A, 0, 51, 52},
    {0, seat_view_detail::Sel, 5, 6},
    {seat_view_detail::R, seat_view_detail::S, 39, 41},
    {seat_view_detail::R | seat_view_detail::S, 0, 57, 58},
    {seat_view_detail::Tr, seat_view_detail::S, 53, 54},
    {seat_view_detail::Tr | seat_view_detail::S, 0, 55, 56},
    {0, seat_view_detail::T | seat_view_detail::S | seat_view_detail::K | seat_view_detail::L, 1, 3},
    {seat_view_detail::L, seat_view_detail::T | seat_view_detail::S | seat_view_detail::K, 25, 27},
    {seat_view_detail::K, seat_view_detail::T | seat_view_detail::S, 11, 15},
    {seat_view_detail::S, seat_view_detail::T | seat_view_detail::K | seat_view_detail::L, 7, 9},
    {seat_view_detail::S | seat_view_detail::L, seat_view_detail::T | seat_view_detail::K, 98, 99},
    {seat_view_detail::S | seat_view_detail::K, seat_view_detail::T, 12, 16},
    {seat_view_detail::T, seat_view_detail::S | seat_view_detail::K, 2, 4},
    {seat_view_detail::T | seat_view_detail::K, seat_view_detail::S, 13, 17},
    {seat_view_detail::T | seat_view_detail::S, seat_view_detail::K, 8, 10},
    {seat_view_detail::T | seat_view_detail::S | seat_view_detail::K, 0, 14, 18},
}};
// From this row on the recorder is stopped (its picture is hidden first).
inline constexpr int TuitionRecorderStoppedRow = 5;

inline constexpr std::array<SeatViewRow, 9> ExerciseViewTable{{
    {seat_view_detail::A, 0, 51, 52},
    {0, seat_view_detail::Sel, 5, 6},
    {seat_view_detail::PI, seat_view_detail::L | seat_view_detail::J | seat_view_detail::S, 1, 3},
    {seat_view_detail::PI | seat_view_detail::S, seat_view_detail::L | seat_view_detail::J, 7, 9},
    {seat_view_detail::L, seat_view_detail::S, 25, 27},
    {seat_view_detail::L | seat_view_detail::S, 0, 98, 99},
    {seat_view_detail::J, seat_view_detail::S, 26, 28},
    {seat_view_detail::J | seat_view_detail::S, 0, 100, 101},
    {seat_view_detail::P1, 0, 23, 24},
}};

// The group-pick state counts only for a silent seat without a source.
inline constexpr std::array<SeatViewRow, 10> BroadcastViewTable{{
    {seat_view_detail::A, 0, 51, 52},
    {seat_view_detail::PI, seat_view_detail::T | seat_view_detail::Src | seat_view_detail::S, 1, 3},
    {seat_view_detail::PI | seat_view_detail::S, seat_view_detail::T | seat_view_detail::Src, 7, 9},
    {seat_view_detail::P1, seat_view_detail::T | seat_view_detail::Src, 23, 24},
    {seat_view_detail::Src, seat_view_detail::T | seat_view_detail::S, 19, 21},
    {seat_view_detail::Src | seat_view_detail::S, seat_view_detail::T, 88, 90},
    {seat_view_detail::T, seat_view_detail::Src | seat_view_detail::S, 2, 4},
    {seat_view_detail::T | seat_view_detail::S, seat_view_detail::Src, 8, 10},
    {seat_view_detail::T | seat_view_detail::Src, seat_view_detail::S, 20, 22},
    {seat_view_detail::T | seat_view_detail::Src | seat_view_detail::S, 0, 102, 103},
}};

inline constexpr std::array<SeatViewRow, 9> FreeMusicViewTable{{
    {seat_view_detail::A, 0, 51, 52},
    {0, seat_view_detail::T | seat_view_detail::Src | seat_view_detail::S, 1, 3},
    {seat_view_detail::S, seat_view_detail::T | seat_view_detail::Src, 7, 9},
    {seat_view_detail::Src, seat_view_detail::T | seat_view_detail::S, 19, 21},
    {seat_view_detail::Src | seat_view_detail::S, seat_view_detail::T, 88, 90},
    {seat_view_detail::T, seat_view_detail::Src | seat_view_detail::S, 2, 4},
    {seat_view_detail::T | seat_view_detail::S, seat_view_detail::Src, 8, 10},
    {seat_view_detail::T | seat_view_detail::Src, seat_view_detail::S, 20, 22},
    {seat_view_detail::T | seat_view_detail::Src | seat_view_detail::S, 0, 89, 91},
}};

// A talking seat never shows the listen-in states.
inline constexpr std::array<SeatViewRow, 9> ExamViewTable{{
    {seat_view_detail::A, 0, 51, 52},
    {seat_view_detail::R, seat_view_detail::S, 74, 75},
    {seat_view_detail::R | seat_view_detail::S, 0, 76, 77},
    {seat_view_detail::L, seat_view_detail::T | seat_view_detail::S, 78, 80},
    {seat_view_detail::S | seat_view_detail::L, seat_view_detail::T, 79, 81},
    {0, seat_view_detail::T | seat_view_detail::S, 31, 35},
    {seat_view_detail::S, seat_view_detail::T, 32, 36},
    {seat_view_detail::T, seat_view_detail::S, 33, 37},
    {seat_view_detail::T | seat_view_detail::S, 0, 34, 38},
}};
inline constexpr int ExamRecorderStoppedRow = 4;

inline constexpr std::array<SeatViewRow, 7> NetPhoneViewTable{{
    {seat_view_detail::A, 0, 51, 52},
    {seat_view_detail::Role, seat_view_detail::L | seat_view_detail::J, 92, 95},
    {seat_view_detail::Role | seat_view_detail::L, 0, 93, 96},
    {seat_view_detail::Role | seat_view_detail::J, 0, 94, 97},
    {0, seat_view_detail::Role | seat_view_detail::L | seat_view_detail::J, 1, 3},
    {seat_view_detail::L, seat_view_detail::Role, 25, 27},
    {seat_view_detail::J, seat_view_detail::Role, 26, 28},
}};

// Booth seats have no student twin; the attendance is not looked at.
inline constexpr std::array<SeatViewRow, 11> TranSysViewTable{{
    {seat_view_detail::B | seat_view_detail::R, seat_view_detail::T, 65, 65},
    {seat_view_detail::B | seat_view_detail::S, seat_view_detail::T | seat_view_detail::L, 68, 68},
    {seat_view_detail::B | seat_view_detail::S | seat_view_detail::L, seat_view_detail::T, 83, 83},
    {seat_view_detail::B, seat_view_detail::T | seat_view_detail::S | seat_view_detail::L, 61, 61},
    {seat_view_detail::B | seat_view_detail::L, seat_view_detail::T | seat_view_detail::S, 82, 82},
    {seat_view_detail::B | seat_view_detail::T | seat_view_detail::S, 0, 71, 71},
    {seat_view_detail::B | seat_view_detail::T, seat_view_detail::S, 62, 62},
    {seat_view_detail::T | seat_view_detail::S, seat_view_detail::B, 8, 10},
    {seat_view_detail::T, seat_view_detail::B | seat_view_detail::S, 2, 4},
    {seat_view_detail::S, seat_view_detail::B | seat_view_detail::T, 7, 9},
    {0, seat_view_detail::B | seat_view_detail::T | seat_view_detail::S, 1, 3},
}};

// Every eligible seat shows the roll-call picture.
inline constexpr std::array<SeatViewRow, 1> RollCallViewTable{{
    {0, 0, 29, 30},
}};
