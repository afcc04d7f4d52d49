#pragma once

class Console;

// The box file exchange over USB as the rest of the console calls it.

// Not built yet.
void SendUsbLinkMode(Console &console, bool on);
void ResetLoadTables(Console &console, bool keep);
void ResetSubmitState(Console &console, bool keep);
void LoadUsbReportIndex(Console &console);
// The material download window that asked for the recorder-module update.
void HideDownloadWindow(Console &console);
void ShowDownloadWindow(Console &console);
