#pragma once

class Console;

// Drawing the open transfer window (when there is one) from its view.
void RedrawTranWindow(Console &console);
// The wait bar (DelayBar) at value of maximum.
void ShowTranDelayBar(Console &console, int value, int maximum);
