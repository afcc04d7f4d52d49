#pragma once

class Console;

// Operations of the main console window that other subsystems call.

// The exam hint, the question count, the question to issue and the
// standard-answer summary in the status bar; loads AnswerGroups with the
// options of the question to issue.
void ShowAnswerSummary(Console &console);
// The timed collection's timer (ForceGetTimer) on at an interval, or off.
void SetForceGetTimer(Console &console, bool enabled, int interval);
// The numbered hint, followed by two blanks, in status-bar panel 1.
void ShowStatusHint(Console &console, int hint);

// The console's key handling, to which other windows forward their keys:
// key codes and the shift mask (1 Shift, 2 Ctrl, 4 Alt) of a key going
// down or up, and the character of a key press.
void MainForm_KeyDown(Console &console, int keyCode, int shift);
void MainForm_KeyUp(Console &console, int keyCode, int shift);
void MainForm_KeyPress(Console &console, int keyAscii);
