#pragma once

#include "camera/camera_state.h"

#include <QByteArray>
#include <QtGlobal>

// The commands of camera type 1, one per row of the frame table. The pan
// and tilt commands of a pair share their bytes (the absolute position
// frame carries both axes) but not the reply they wait for.
enum class CameraCommand : quint8 {
    IfClear,
    AddressSet,
    PanPosition,
    TiltPosition,
    ZoomPosition,
    PanLeft,
    PanRight,
    TiltUp,
    TiltDown,
    PanStop,
    TiltStop,
    ZoomTele,
    ZoomWide,
    ZoomStop,
    PanInquiry,
    TiltInquiry,
    ZoomInquiry,
};

// The reply kinds a command waits for.
enum CameraReplyKind : quint8 {
    CompletionReply = 0,
    PanReply = 1,
    TiltReply = 2,
    ZoomReply = 3,
    IfClearEcho = 4,
    AddressSetEcho = 5,
};

// What goes into a frame: the camera's address and the current speeds and
// position.
struct CameraFrameValues {
    int address = 1;
    CameraSpeeds speeds;
    qint16 pan = 0;
    qint16 tilt = 0;
    qint16 zoom = 0;
};

// The bytes of a command's frame, FF included, and the reply it waits for.
QByteArray BuildCameraFrame(CameraCommand command, const CameraFrameValues &values);
CameraReplyKind ExpectedCameraReply(CameraCommand command);

// The four digit bytes (0x00 to 0x0F) of a 16-bit value, most significant
// first: -1440 gives 0F 0A 06 00.
QByteArray CameraPositionDigits(qint16 value);

// The speed rows of camera type 1 by level (1 high, 2 middle, 3 low);
// nothing for another level.
const CameraSpeeds *CameraSpeedRow(int level);

// The values OpenCameraPort sets for camera type 1.
inline constexpr CameraLimits Type1Limits{-1440, 1440, -360, 360, 0, 0x7000};
inline constexpr CameraSpeeds Type1OpeningSpeeds{4, 4, 4, 18, 18};
inline constexpr qint16 Type1HomeZoom = 512;

// Line settings of a camera type: "9600,n,8,1" for type 1, empty otherwise.
QString GetCameraPortSettings(int cameraType);

// The first and last address of a camera type: -1 and -1 for no model
// (0 or -1), 1 and 7 for type 1; other types leave both as they are.
void GetCameraAddressRange(int cameraType, int &first, int &last);

// Replies: adds received bytes to the buffer (at 2048 unparsed bytes
// without an end the oldest make room), then cuts every complete reply
// (up to an FF) from its front and reads it; an incomplete one waits.
void AddCameraReplyBytes(CameraState &camera, const QByteArray &bytes);
void SplitCameraReplies(CameraState &camera);
// Reads one reply (FF included) by the kind the last command expects.
void ParseCameraReply(CameraState &camera, const QByteArray &message);
