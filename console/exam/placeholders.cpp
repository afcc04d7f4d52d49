/*
 * Each of the four entry points only passes the console, the number ExamResults (14) and its own
 * name to RecordPlaceholder.
 */
#include "exam/exam_results.h"

#include "core/placeholder_log.h"

namespace {
constexpr int ExamResults = 14;
}

void RefreshLiveQuestionStats(Console &c) { RecordPlaceholder(c, ExamResults, "RefreshLiveQuestionStats"); }
void MarkLiveStatsAnswer(Console &c) { RecordPlaceholder(c, ExamResults, "MarkLiveStatsAnswer"); }
void UnloadOneStatisticsForm(Console &c) { RecordPlaceholder(c, ExamResults, "UnloadOneStatisticsForm"); }
void ResetOneStatisticsPosition(Console &c) { RecordPlaceholder(c, ExamResults, "ResetOneStatisticsPosition"); }
