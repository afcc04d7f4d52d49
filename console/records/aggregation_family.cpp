/*
 * Holds one fixed row of settings for each record family and maps a family to its tables in the
 * console's records state.
 */
#include "records/aggregation_family.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "records/records_state.h"

namespace {

// Rows must stay in RollCall, Bonus, Score order, because FamilyOf indexes this array by the
// enum's value.
constexpr AggregationFamily Families[] = {
    {RecordFamily::RollCall, "CallEmbodyForm", "MStr_DataAdItem(3)", 3, 9, 4, &FolderState::RollCallInFolder, 16,
     &FolderState::RollCallOutFolder, 15, 2, 29, 26},
    {RecordFamily::Bonus, "AddEmbodyForm", "MStr_DataAdItem(4)", 4, 5, 1, &FolderState::BonusInFolder, 18,
     &FolderState::BonusOutFolder, 17, 3, 30, 27},
    {RecordFamily::Score, "ReportEmbodyForm", "MStr_DataAdItem(5)", 5, 8, 3, &FolderState::ScoreInFolder, 20,
     &FolderState::ScoreOutFolder, 19, 4, 31, 28},
};

AggregationTables &tablesIn(RecordsState &r, RecordFamily family)
{
    switch (family) {
    case RecordFamily::RollCall: return r.RollCalls;
    case RecordFamily::Bonus: return r.Bonuses;
    case RecordFamily::Score: break;
    }
    // Score, and any value outside the enum, falls through to the score tables.
    return r.Scores;
}

} // namespace

const AggregationFamily &FamilyOf(RecordFamily family)
{
    return Families[int(family)];
}

AggregationTables &TablesOf(Console &console, RecordFamily family)
{
    return tablesIn(console.records, family);
}

const AggregationTables &TablesOf(const Console &console, RecordFamily family)
{
    // The console holds its subsystems' states by reference.
    return tablesIn(console.records, family);
}
