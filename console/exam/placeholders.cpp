#include "exam/exam_engine.h"
#include "exam/exam_results.h"

#include "core/placeholder_log.h"

namespace {
constexpr int ExamEngine = 13;
constexpr int ExamResults = 14;
}

void ResetExamSettings(Console &c) { RecordPlaceholder(c, ExamEngine, "ResetExamSettings"); }
void ShowExamCountdown(Console &c, int mode) { RecordPlaceholder(c, ExamEngine, "ShowExamCountdown", mode); }
void ClearStudentAnswers(Console &c) { RecordPlaceholder(c, ExamEngine, "ClearStudentAnswers"); }

void RefreshLiveQuestionStats(Console &c) { RecordPlaceholder(c, ExamResults, "RefreshLiveQuestionStats"); }
void ClearResponseLog(Console &c) { RecordPlaceholder(c, ExamResults, "ClearResponseLog"); }
void UnloadOneStatisticsForm(Console &c) { RecordPlaceholder(c, ExamResults, "UnloadOneStatisticsForm"); }
