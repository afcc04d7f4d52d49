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
