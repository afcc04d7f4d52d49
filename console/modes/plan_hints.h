#pragma once

class Console;

// The status hint of the broadcast plan (A) and of the exercise plan (B);
// plans without a hint leave the hint panel as it is.
void ShowModeHintA(Console &console);
void ShowModeHintB(Console &console);
