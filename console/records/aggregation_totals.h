#pragma once

#include "records/aggregation_family.h"

#include <QString>
#include <QStringList>

class Console;
struct AggregationTables;
struct ScoreFormulas;

// The arithmetic of the three aggregations: what an imported file adds to
// the per-student totals, how a deleted file is taken back out, and the
// score totals with their formulas, range and average. Totals are texts
// read by their leading number; students are 1 to SeatCount.

// The files of an aggregation as its window lists them: the names of the
// slots in use, sorted as a sorted list box sorts (case aside).
QStringList ListedFileNames(const Console &console, RecordFamily family);
// The first slot in use that holds the file name; 0 when none does.
int SlotOfFile(const AggregationTables &tables, const QString &fileName);
bool AnyFileInUse(const AggregationTables &tables);

// Empties an aggregation: every slot free, every total "0", the window
// back on its file list; the score formulas and statistics too. What each
// slot gave each student is left for the next import into it to reset.
void ClearAggregation(Console &console, RecordFamily family);

// One counted row of an imported file. A roll-call total already out of
// range ("?") takes nothing more and the file keeps no mark for it; a
// count past 999 becomes "?". A student's scores and bonuses in one file
// all stay in the file's cell, so deleting it takes back exactly them. A
// score moves its student's total; the range and average are the
// caller's to recompute once the file is in (ComputeScoreStatistics).
void AddRollCallMark(AggregationTables &tables, int slot, int student, int code);
void AddScore(Console &console, int slot, int student, double score);
void AddBonus(AggregationTables &tables, int slot, int student, double bonus);

// Deletes the listed files from the aggregation: each name's first slot in
// use is freed and what it gave is taken back out of the totals; a name
// without a slot is passed over.
void DeleteListedFiles(Console &console, RecordFamily family, const QStringList &names);

// Formula 1 is active with an operator and a constant; formula 2 takes part
// only with formula 1 active and its own operator and constant.
bool Formula1Active(const ScoreFormulas &formulas);
bool Formula2Active(const ScoreFormulas &formulas);
// A student's total (without formula 1 every student's is recomputed:
// sum + typed bonus), then the range and average.
void ComputeScoreTotal(Console &console, int student);
// The range (lowest, highest) and average of the totals of the students
// whose sum is above 0.
void ComputeScoreStatistics(Console &console);
// Every student's total again, as after a change of the formulas.
void RecomputeScoreTotals(Console &console);
