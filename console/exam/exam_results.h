#pragma once

class Console;

// The exam results and statistics as the rest of the console calls them.

// Where the other box types send an exam frame, the soft variant of box
// type 5 and the data-management apply run this procedure; it does nothing.
void EmptyExamHook(Console &console);

// Not built yet.
// The live single-question window counts the answers of the current
// question again, and marks the standard answer in it.
void RefreshLiveQuestionStats(Console &console);
void MarkLiveStatsAnswer(Console &console);
void UnloadOneStatisticsForm(Console &console);
// The single-question window forgets its place and opens centred next time.
void ResetOneStatisticsPosition(Console &console);
