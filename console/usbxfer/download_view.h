#pragma once

#include "usbxfer/transfer_view.h"

class Console;

// The download window as a material download shows its progress in it.

// Draws the download window (when open) from its view.
void RedrawDownload(Console &console);
// The download window's progress; its waits end on LoadStopRequested.
TransferWindow DownloadTransfer(Console &console);
