#pragma once

class Console;

// The exam results: the score sheet, the statistics chart window, the
// fixed-team scores and the live single-question window, with their text
// and spreadsheet exports.

// The exam function's items open these windows modally (the score sheet,
// the chart window, the team scores); each recomputes its figures from
// the exam tables when it opens.
void ShowSchoolReportForm(Console &console);
void ShowGraphForm(Console &console);
void ShowTeamScoreForm(Console &console);

// F5 in the exam function: opens the live window beside the seat map, or
// closes it when it is open.
void ToggleOneStatisticsForm(Console &console);
// Closes the live window when it is open (the end of the exam function,
// shutdown).
void UnloadOneStatisticsForm(Console &console);
// The options dialogs' OK: the live window forgets its place and opens
// centred next time.
void ResetOneStatisticsPosition(Console &console);

// The live window counts the answers of the current question again, and
// marks the standard answer in it. Both do nothing while it is closed, so
// the host link, the keys and the exam item call them whenever answers or
// the question change.
// While the host poll handles a tick's frames (80 answer keys at a time),
// the recount waits for the tick's end: FlushLiveQuestionStats, which the
// poll calls as it ends, counts once for all of them.
void RefreshLiveQuestionStats(Console &console);
void FlushLiveQuestionStats(Console &console);
void MarkLiveStatsAnswer(Console &console);
