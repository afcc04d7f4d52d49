#pragma once

class Console;

// The exam function's layout item opens one of the two setup dialogs
// modally: the exam setup dialog, or the listening exam dialog while the
// listening-exam option is on.
void ShowExamLayoutForm(Console &console);
void ShowEarExamLayoutForm(Console &console);
