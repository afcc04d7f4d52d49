#pragma once

class Console;

// The collection window's side of stopping a collection.

// Stop pressed: the first press asks the run to end after the box in hand
// (the button greys); a press while that request stands stops at once.
void SubmitStopClick(Console &console);

// Ends a collection from the window's side and returns it to idle: a box
// still in hand gets the pause it is owed and is switched off, then every
// wait of the run still pending ends. Nothing while no collection runs.
// The demonstration halves the two waits.
void StopScanSub(Console &console);
// The same for box types 4 and up outside the demonstration: captions
// without the repeat, full waits, and every box is switched off.
void Tog_StopScanSub(Console &console);

// The forced stop of the window: StopScanSub for box types 1 to 3 or in
// the demonstration, else Tog_StopScanSub.
void ForceSubmitStop(Console &console);
