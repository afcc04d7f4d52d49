#pragma once

class Console;

// Operations of the main console window that other subsystems call.

// The exam hint, the question count, the question to issue and the
// standard-answer summary in the status bar; loads AnswerGroups with the
// options of the question to issue.
void ShowAnswerSummary(Console &console);
// The timed collection's timer (ForceGetTimer) on at an interval, or off.
void SetForceGetTimer(Console &console, bool enabled, int interval);
// Undoes the pending seat selection: Enter and Undo off on both consoles,
// marked seats back to their colour, the pending copies from the seat table.
void UndoButton_Click(Console &console);
