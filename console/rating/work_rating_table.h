#pragma once

#include "core/seat_tables.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The homework rating of the collected work: per seat up to ten works, each
// an item number with its score, kept in memory until the next scan, a
// change of teacher or class, or the system settings.

inline constexpr int WorkSlotsPerSeat = 10;
inline constexpr int MaxWorkItem = 99;

// Score codes of a work besides 0..100.
inline constexpr qint16 WorkNotRated = -1;
inline constexpr qint16 WorkInvalid = -2; // its file was missing or did not open

// A slot of a seat; Item -1 marks a free one. Slots fill from the first
// without gaps and are freed only all together.
struct WorkSlot {
    qint16 Item = -1;
    qint16 Score = WorkNotRated;
};
using SeatWorks = std::array<WorkSlot, WorkSlotsPerSeat>;

struct WorkRatingData {
    PerSeat<SeatWorks> Table{};
    // Item 1..99: some seat holds a work of this number.
    std::array<bool, MaxWorkItem + 1> ItemFlags{};
    // A work was entered since the reset; the student list stays empty
    // until then.
    bool ListReady = false;
    // Some work holds a score (the export controls, the question before a
    // new scan and the pending-work question at exit read it).
    bool Unsaved = false;
    // The folder of each seat as the last scan found it; never cleared.
    PerSeat<QString> SeatFolders{};
};
