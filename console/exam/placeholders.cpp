// Operations of the exam results, not built yet: each records its call and
// does nothing.
#include "core/placeholder_log.h"
#include "exam/exam_results.h"

void RefreshLiveQuestionStats(Console &c) { RecordPlaceholder(c, 14, "RefreshLiveQuestionStats"); }
void MarkLiveStatsAnswer(Console &c) { RecordPlaceholder(c, 14, "MarkLiveStatsAnswer"); }
