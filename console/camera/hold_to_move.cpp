/*
 * Turns the camera windows' move buttons into drives. A press records the direction and starts the
 * matching axis; a release stops that axis and asks the camera for its position. Whether the move
 * and save buttons are on is kept in MoveButtonsEnabled and pushed to the open window through
 * CameraWindowView. Reply mode 11 lets a student's call key pick the preset seat while the setup
 * window teaches a seat camera.
 */
#include "camera/hold_to_move.h"

#include "camera/camera_link.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "camera/camera_window_view.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "core/settings_tables.h"
#include "hostlink/host_reply.h"

namespace {

// CameraMoveMode value meaning a hold-to-move drive has run.
constexpr quint8 DrivingMode = 2;

// Checks for a pending command again, as the press does. Directions 3 and 4 pan, 1 and 2 tilt, 5
// and 6 zoom, and the direction is passed on to pick the way.
void startDrive(Console &console)
{
    CameraState &cam = console.camera;
    if (CameraCommandPending(console))
        return;
    cam.CameraMoveMode = DrivingMode;
    switch (cam.CameraDriveDirection) {
    case 3:
    case 4: StartCameraPan(console, cam.CameraDriveDirection); break;
    case 1:
    case 2: StartCameraTilt(console, cam.CameraDriveDirection); break;
    case 5:
    case 6: StartCameraZoom(console, cam.CameraDriveDirection); break;
    default: break;
    }
}

void stopDrive(Console &console)
{
    switch (console.camera.CameraDriveDirection) {
    case 3:
    case 4: StopCameraPan(console); break;
    case 1:
    case 2: StopCameraTilt(console); break;
    case 5:
    case 6: StopCameraZoom(console); break;
    default: break;
    }
}

} // namespace

void PressMoveButton(Console &console, int index, int mouseButton)
{
    CameraState &cam = console.camera;
    // The right button belongs to the speed menu; a press during a pending command is dropped, not
    // queued.
    if (mouseButton == RightMouse || CameraCommandPending(console))
        return;
    cam.CameraDriveDirection = quint8(index);
    startDrive(console);
}

void ReleaseMoveButton(Console &console, int mouseButton)
{
    if (mouseButton == RightMouse)
        return;
    CameraState &cam = console.camera;
    // Off while the stop and the inquiries wait, so that no second drive
    // and no save start in between.
    SetMoveButtons(console, false);
    // Only after a drive ran; after an aim (mode 1) a release sends nothing.
    if (cam.CameraMoveMode == DrivingMode) {
        stopDrive(console);
        QueryCameraPan(console);
        QueryCameraTilt(console);
        QueryCameraZoom(console);
    }
    // A window that let the camera go meanwhile teaches nothing any more:
    // its save stays out of reach.
    if (!cam.CameraPortClosing)
        SetMoveButtons(console, true);
}

void SetCameraSpeedLevel(Console &console, int level)
{
    console.settings.CameraSpeedLevel = quint8(level);
    ApplyCameraSpeed(console);
}

void SetMoveButtons(Console &console, bool enabled)
{
    CameraState &cam = console.camera;
    cam.MoveButtonsEnabled = enabled;
    if (cam.OpenWindow)
        cam.OpenWindow->syncMoveButtons();
}

void MoveCcd_RefreshButtonImg(Console &console, bool flag)
{
    // Only the setup window waits for a student's call key.
    if (console.camera.OpenWindow && console.camera.OpenWindow->isSetupWindow())
        SetMoveButtons(console, flag);
}

void HandleCameraSeatPickReply(Console &c, const HostReply &r)
{
    CameraState &cam = c.camera;
    if (!ReplySeatInRange(c, r.seat) || !c.seats.SeatInfo[r.seat].Active)
        return;
    // Only while the setup window has a camera in use with preset set 1 (seats) and is waiting for
    // a call key (byte 2 equal to 1).
    if (!cam.CameraSetupActive || cam.CameraPresetKind[1] != 1 || cam.CameraPresetKind[2] != 1)
        return;
    cam.CameraPresetSeat = r.seat;
    MoveCcd_RefreshButtonImg(c, true);
}
