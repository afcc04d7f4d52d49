#pragma once

class Console;

// The box file exchange over USB as the rest of the console calls it.

// The work collection's table of the last run, emptied; unless keep, its
// choice of students, segments and folder back to the defaults too.
void ResetSubmitState(Console &console, bool keep);
// The last student of the collection's range (0: the first alone).
void SetSubmitLastSeat(Console &console, int seat);
// The work collection window (SubmitWorkForm, modal).
void ShowSubmitWorkForm(Console &console);

// Not built yet.
void SendUsbLinkMode(Console &console, bool on);
void ResetLoadTables(Console &console, bool keep);
void LoadUsbReportIndex(Console &console);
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
// The last seat of a material download run.
void SetLoadSeatTo(Console &console, int seat);
// The hub-position dialog (HubPosForm, modal) of a seat (HubButtonIndex);
// it edits the seat's HubPosTable entry.
void ShowHubPosForm(Console &console, int seat);
// Modal windows: audio files downloaded to the boxes' storage, the box
// diagnosis.
void ShowStuffMakeLoadForm(Console &console);
void ShowBoxDoctorForm(Console &console);
