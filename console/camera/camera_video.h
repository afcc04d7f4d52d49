#pragma once

class Console;

// Cameras and video as the rest of the console calls them.

// Not built yet.
// Opens the camera port of a camera type on a COM port and greets the
// cameras; false when the port did not open.
bool OpenCameraPort(Console &console, int cameraType, int port);
void ResetPictureLayout(Console &console);
void SelectDefaultVideoInput(Console &console);
void ApplySourceVolumes(Console &console);
void ApplyCameraSpeed(Console &console);
void SelectPreviewPicture(Console &console, int function, int item, int mode);
void MoveCcd_RefreshButtonImg(Console &console, bool flag);
// The movable-camera preset window (modal).
void ShowMoveCcdForm(Console &console);
// The stage-area buttons A and B off, with the stage state.
void ClearStageButtons(Console &console);
// Remembers up to 4 active seats whose flag of the column (2: the
// committed talk flags) is set, in seat order; their count, 5 for more.
int PickQuadSeats(Console &console, int column);
// The camera window (VideoSpyForm, modal) aimed at the stage area SpyArea.
void ShowVideoSpyForm(Console &console);
