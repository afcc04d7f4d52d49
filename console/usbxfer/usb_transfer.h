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

// The material download's per-box table is cleared; without keep also its
// script, its student range and its staging folders (at start-up, on a
// change of teacher, on entering the system settings).
void ResetLoadTables(Console &console, bool keep);
// The last student of the next material download (0: no end given).
void SetLoadSeatTo(Console &console, int seat);
// The audio channel test of the system settings (modal).
void ShowVoiceChTestForm(Console &console);

// The work collection's table of the last run, emptied; unless keep, its
// choice of students, segments and folder back to the defaults too.
void ResetSubmitState(Console &console, bool keep);
// The last student of the collection's range (0: the first alone).
void SetSubmitLastSeat(Console &console, int seat);
// The work collection window (SubmitWorkForm, modal).
void ShowSubmitWorkForm(Console &console);

// The boxes' USB flash-drive access opened (on) or closed: "N" "L" "1" or
// "N" "L" "2" to every box of types 4 and 6; other box types have no such
// switch and get nothing.
void SendUsbLinkMode(Console &console, bool on);
// The modal windows of the system settings (USB link, UsbConnectForm) and
// of data management (USB lock, UsbControlForm).
void ShowUsbConnectForm(Console &console);
void ShowUsbControlForm(Console &console);
// A box's storage was switched onto the PC by hand and not off again.
bool UsbLinkOn(Console &console);
void SetUsbLinkOn(Console &console, bool on);
// The entry of the USB link window it opens on.
void SetUsbConnectFrom(Console &console, int index);
// The hub-position dialog (HubPosForm, modal) of a seat: it edits the
// seat's HubPosTable entry, which the hub page saves when it is left.
void ShowHubPosForm(Console &console, int seat);

// The material download window (StuffMakeLoadForm, modal), and its hiding
// while the recorder-module update it asked for runs.
void ShowStuffMakeLoadForm(Console &console);
void HideDownloadWindow(Console &console);
void ShowDownloadWindow(Console &console);
// The box diagnosis window (BoxDoctorForm, modal).
void ShowBoxDoctorForm(Console &console);
