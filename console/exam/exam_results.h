#pragma once

class Console;

// What the exam engine calls of the exam results.

// The live single-question window counts the answers of the current
// question again, and marks the standard answer in it.
void RefreshLiveQuestionStats(Console &console);
void MarkLiveStatsAnswer(Console &console);
