#pragma once

#include "core/seat_tables.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// The class records of the run: the bonus sheet of the loaded class and the
// three aggregations of saved records (roll calls, bonus records, score
// sheets), each kept until it is cleared.

// How many record files one aggregation holds at a time.
inline constexpr int RecordFileSlots = 200;

// One student's line of the bonus sheet.
struct BonusEntry {
    QString Score; // "##0.0" right-aligned in 6 characters; empty when none
    QString Memo;
};

// One imported record file.
struct RecordFileSlot {
    bool InUse = false;
    // The values of the header lines read, in order: file name, date, time,
    // teacher, class, then the kind's own (roll-call counts; exam type,
    // questions, full mark).
    QStringList Header;
    // Data rows that carried a valid entry.
    int ValidRows = 0;

    QString fileName() const { return Header.value(0); }
};

// The tables of one aggregation window.
struct AggregationTables {
    std::array<RecordFileSlot, RecordFileSlots + 1> Files{}; // slots 1 to 200
    // What the file in each slot gave each student: a roll call's mark code
    // (1 present, 2 tardy, 3 absent, 4 left early), a score or a bonus; so
    // that deleting the file takes back exactly that.
    std::array<std::array<double, MaxSeats + 1>, RecordFileSlots + 1> PerFile{};
    // Per student the totals as text: roll call columns 1 to 4 (a count per
    // mark), scores 1 sum, 2 typed bonus, 3 total; bonus records column 1.
    std::array<std::array<QString, 5>, MaxSeats + 1> Totals{};
    // The tab the window shows when it opens (0 files, 1 totals) and the
    // student in the grid's first row.
    quint8 Tab = 0;
    int TopRow = 1;
};

// The total formulas of the score aggregation: formula 1 multiplies (3) or
// divides (4) the rounded sum by its constant, formula 2 adds (1) or
// subtracts (2) its constant; 0 none.
struct ScoreFormulas {
    quint8 Op1 = 0;
    QString Value1;
    quint8 Op2 = 0;
    QString Value2;
};

struct RecordsState {
    PerSeat<BonusEntry> BonusTable{};
    // The student in the bonus sheet's first grid row.
    int BonusTopRow = 1;

    AggregationTables RollCalls;
    AggregationTables Bonuses;
    AggregationTables Scores;
    ScoreFormulas Formulas;
    // Range and average of the score totals, "##0.0"; empty when cleared.
    QString ScoreTotalLow, ScoreTotalHigh, ScoreTotalAverage;
};
