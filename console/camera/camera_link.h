#pragma once

#include "core/settings_tables.h"

class Console;

// The camera driver: one camera line, the camera in use
// (console.camera), and its commands. Each sender waits, pumping events,
// until the previous command completed while CameraWaitForDone is on (the
// wait also ends when a window lets the camera go or the port is lost, and
// after a time-out: the camera is then shown as not answering on the status
// bar, and no sender waits for it until it answers again), sends nothing
// while CameraPortClosing is on, and writes its frame byte by byte only when
// the port is open.

// Takes the camera of a settings row into use: type, COM port and address.
void SelectCamera(Console &console, const CameraInfoRow &row);
// The working position and whether it is a stored one.
void SetWorkingPosition(Console &console, int pan, int tilt, int zoom, bool known);

// Sets up the camera type (limits, opening speeds, the home position when
// no position is known), opens the port anew, drops what waits in it and
// starts the reply poll. False when the port did not open.
bool OpenCameraPort(Console &console);
// Closes the port when it is open.
void CloseCameraPort(Console &console);
bool CameraPortOpen(const Console &console);
// The previous command has not completed, and the senders wait for it (the
// handshake is on and the camera was not found silent).
bool CameraCommandPending(const Console &console);
// A window lets the camera go: port closed, no camera adjusted, and every
// wait ends without sending.
void ReleaseCamera(Console &console);

void ClearCameraReplyBuffer(Console &console);
// The reply poll (every 100 ms while the port is open): takes the waiting
// bytes and reads the complete replies; stops itself once the port closed.
void PollCameraPort(Console &console);
void ReadCameraReplies(Console &console);

// Interface clear, then address set (camera type 1).
void InitCameraChain(Console &console);
void SendCameraIfClear(Console &console);
void SendCameraAddressSet(Console &console);
// The working position, brought into the limits, as absolute moves.
void MoveCameraPan(Console &console);
void MoveCameraTilt(Console &console);
void MoveCameraZoom(Console &console);
// Drives by direction: 1 up, 2 down, 3 left, 4 right, 5 zoom in, 6 out.
void StartCameraPan(Console &console, int direction);
void StartCameraTilt(Console &console, int direction);
void StartCameraZoom(Console &console, int direction);
void StopCameraPan(Console &console);
void StopCameraTilt(Console &console);
void StopCameraZoom(Console &console);
void QueryCameraPan(Console &console);
void QueryCameraTilt(Console &console);
void QueryCameraZoom(Console &console);

// A camera window aims the camera it opened at the working position:
// interface clear and address set, then the three moves (the pan/tilt
// frame goes out twice, once for each axis brought into its limits).
void AimAtWorkingPosition(Console &console);
