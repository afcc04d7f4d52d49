#pragma once

#include "usbxfer/transfer_view.h"

class Console;

// What the diagnosis run shows in its window (DoctorView): the window, when
// open, draws it again.
void RedrawDoctor(Console &console);
// The diagnosis window's progress; its waits end on StopRequested.
TransferWindow DoctorTransfer(Console &console);
