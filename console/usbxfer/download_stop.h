#pragma once

class Console;

// The download window's side of stopping a material download.

// Stop pressed: the first press asks the run to end after the box in hand
// (the button greys); a press while that request stands stops at once.
void DownloadStopClick(Console &console);
// Returns the download to idle: a box still in hand gets its pause and is
// switched off (the teacher box and every box), the segments it received
// are locked, the staging folders go, every wait of the run ends. Nothing
// while no download runs. Offers the recorder-module update when firmware
// went onto a box.
void StopFileLoad(Console &console);
