/*
 * Thin entry points: each Clear function passes its family to ClearAggregation, and each
 * AnyFileInUse function checks that family's file table in console.records.
 */
#include "records/class_records.h"

#include "core/console.h"
#include "records/aggregation_totals.h"
#include "records/records_state.h"

void ClearRollCallTotals(Console &console)
{
    ClearAggregation(console, RecordFamily::RollCall);
}

void ClearScoreTotals(Console &console)
{
    ClearAggregation(console, RecordFamily::Score);
}

void ClearBonusTotals(Console &console)
{
    ClearAggregation(console, RecordFamily::Bonus);
}

bool AnyRollCallFileInUse(Console &console)
{
    return AnyFileInUse(console.records.RollCalls);
}

bool AnyBonusFileInUse(Console &console)
{
    return AnyFileInUse(console.records.Bonuses);
}

bool AnyScoreFileInUse(Console &console)
{
    return AnyFileInUse(console.records.Scores);
}
