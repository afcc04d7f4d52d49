#pragma once

#include "usbxfer/transfer_view.h"

class Console;

// Drawing the open transfer window (when there is one) from its view.
void RedrawTranWindow(Console &console);
// The open transfer window as the runs and the stop handling reach it:
// its view, its drawing and the stop flag of its waits (StopRequested).
TransferWindow TranTransfer(Console &console);
