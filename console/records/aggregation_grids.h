#pragma once

#include "records/aggregation_family.h"
#include "records/record_grid.h"

#include <memory>

class Console;

// The totals grids of the three aggregation windows: roll call (name and a
// count per mark, "?" on light red), bonus records (name and sum, coloured
// by sign) and scores (name, sum, typed bonus, total). Only the score
// grid shows its cursor: its bonus is typed in, -100.0 to 100.0, and the
// student's total follows at once. In the other two a count or a sum can
// only be blanked with Delete.
const GridLayout &AggregationGridLayout(RecordFamily family);
std::unique_ptr<GridTable> MakeAggregationTable(Console &console, RecordFamily family);
