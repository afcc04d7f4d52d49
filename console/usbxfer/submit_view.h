#pragma once

#include "usbxfer/transfer_view.h"

class Console;

// The collection window as the work collection shows its progress in it.

// Draws the collection window (when open) from its view.
void RedrawSubmitWork(Console &console);
// The collection window's progress; its waits end on StopRequested.
TransferWindow SubmitTransfer(Console &console);
