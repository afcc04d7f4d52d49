#pragma once

#include <QString>

class Console;

// The box file exchange over USB as the rest of the console calls it.

// The default name of a dated class folder of collected work: the class
// name ("Public" when none is chosen) and today's date in parentheses,
// without leading zeros: "7A(2024-3-5)".
QString MakeSubmitFolderName(Console &console);

// Start-up: the transfer report logs' index (transfer_report.h).
void LoadUsbReportIndex(Console &console);

// Not built yet.
void SendUsbLinkMode(Console &console, bool on);
void ResetLoadTables(Console &console, bool keep);
void ResetSubmitState(Console &console, bool keep);
// The material download window that asked for the recorder-module update.
void HideDownloadWindow(Console &console);
void ShowDownloadWindow(Console &console);
// The modal windows of the system settings (USB link, audio channel test)
// and of student data (USB lock).
void ShowUsbConnectForm(Console &console);
void ShowVoiceChTestForm(Console &console);
void ShowUsbControlForm(Console &console);
// A USB link to a box is switched on.
bool UsbLinkOn(Console &console);
void SetUsbLinkOn(Console &console, bool on);
// The start index chosen in the USB link window.
void SetUsbConnectFrom(Console &console, int index);
// The last seat of a work submission run and of a material download run.
void SetSubmitLastSeat(Console &console, int seat);
void SetLoadSeatTo(Console &console, int seat);
// The hub-position dialog (HubPosForm, modal) of a seat (HubButtonIndex);
// it edits the seat's HubPosTable entry.
void ShowHubPosForm(Console &console, int seat);
// Modal windows: homework collected from the boxes' storage, audio files
// downloaded to it, the box diagnosis.
void ShowSubmitWorkForm(Console &console);
void ShowStuffMakeLoadForm(Console &console);
void ShowBoxDoctorForm(Console &console);
