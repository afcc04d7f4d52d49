/*
 * Each of these camera and video entry points records its name and arguments with
 * RecordPlaceholder under category CameraVideo and does nothing else.
 */
#include "camera/camera_video.h"

#include "core/placeholder_log.h"

namespace {
constexpr int CameraVideo = 22;
}

bool OpenCameraPort(Console &c, int cameraType, int port)
{
    // Callers always get false from this port open.
    RecordPlaceholder(c, CameraVideo, "OpenCameraPort", cameraType, port);
    return false;
}
void ResetPictureLayout(Console &c) { RecordPlaceholder(c, CameraVideo, "ResetPictureLayout"); }
void SelectDefaultVideoInput(Console &c) { RecordPlaceholder(c, CameraVideo, "SelectDefaultVideoInput"); }
void ApplySourceVolumes(Console &c) { RecordPlaceholder(c, CameraVideo, "ApplySourceVolumes"); }
void ApplyCameraSpeed(Console &c) { RecordPlaceholder(c, CameraVideo, "ApplyCameraSpeed"); }
void SelectPreviewPicture(Console &c, int function, int item, int mode)
{
    RecordPlaceholder(c, CameraVideo, "SelectPreviewPicture", function, item, mode);
}
void MoveCcd_RefreshButtonImg(Console &c, bool flag) { RecordPlaceholder(c, CameraVideo, "MoveCcd_RefreshButtonImg", flag); }
void ShowMoveCcdForm(Console &c) { RecordPlaceholder(c, CameraVideo, "ShowMoveCcdForm"); }
void ClearStageButtons(Console &c) { RecordPlaceholder(c, CameraVideo, "ClearStageButtons"); }
// Always returns 0 after recording the column.
int PickQuadSeats(Console &c, int column)
{
    RecordPlaceholder(c, CameraVideo, "PickQuadSeats", column);
    return 0;
}
void ShowVideoSpyForm(Console &c) { RecordPlaceholder(c, CameraVideo, "ShowVideoSpyForm"); }
