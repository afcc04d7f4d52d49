#pragma once

#include "hostlink/call_key_mode.h"
#include "platform/serial_port.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class QTimer;
class CameraWindowView;

// The five speeds the camera frames carry: the drive speeds of pan, tilt
// and zoom (continuous moves) and the pan and tilt speeds of absolute moves.
struct CameraSpeeds {
    quint8 PanDrive = 0;
    quint8 TiltDrive = 0;
    quint8 ZoomDrive = 0;
    quint8 AbsolutePan = 0;
    quint8 AbsoluteTilt = 0;
    bool operator==(const CameraSpeeds &) const = default;
};

// The range of the camera's own position units.
struct CameraLimits {
    qint16 PanMin = 0, PanMax = 0;
    qint16 TiltMin = 0, TiltMax = 0;
    qint16 ZoomMin = 0, ZoomMax = 0;
};

// Received camera bytes wait here until a reply ends with FF.
inline constexpr int CameraReplyCapacity = 2048;

// Cameras and video: the camera line and the camera in use, the picture
// integrators as the console last set them, and the stage view of the
// camera view window. Its base is the part the host link reads.
struct CameraState : CallKeyMode {
    CameraState();
    ~CameraState();
    CameraState(const CameraState &) = delete;
    CameraState &operator=(const CameraState &) = delete;

    // The camera port. The main window and the two camera windows each
    // stand for a port on the same COM port, so the console keeps one and
    // each window that takes the cameras closes and reopens it. RetTimer
    // polls it for replies while a camera is in use.
    SerialPortFactory makePort = makeQtSerialPort;
    std::unique_ptr<SerialPort> CcdCom;
    std::unique_ptr<QTimer> RetTimer;

    // The camera in use: type (1 the only model), COM port, address 1 to 7,
    // and its working position.
    int CameraType = 0;
    int CameraPort = 0;
    int CameraAddress = 0;
    qint16 CameraPan = 0;
    qint16 CameraTilt = 0;
    qint16 CameraZoom = 0;
    bool CameraPositionKnown = false;
    CameraLimits Limits;
    CameraSpeeds Speeds;

    // The completion handshake: with CameraWaitForDone each command first
    // waits for the completion of the one before; CameraPortClosing (set
    // when a window lets the camera go) makes the senders send nothing.
    bool CameraWaitForDone = false;
    bool CameraCommandDone = true;
    bool CameraPortClosing = false;
    // Kind of reply the last command waits for: 0 completion, 1 pan, 2 tilt,
    // 3 zoom position, 4 interface-clear echo, 5 address-set echo.
    quint8 CameraExpectedReply = 0;
    QByteArray CameraReplyBuffer;
    bool CameraReplyArmed = false;
    // Senders waiting for a completion just now (a window cannot close under
    // them).
    int CameraWaitDepth = 0;
    // A wait for a completion ran out: the status bar says so, and the
    // senders do not wait again until the camera answers.
    bool CameraNotAnswering = false;

    // 1 after a camera was aimed at a stored position, 2 once a hold-to-move
    // drive ran; the move button pressed last (1 up ... 6 zoom out).
    quint8 CameraMoveMode = 0;
    quint8 CameraDriveDirection = 0;

    // Byte 1: preset set (1 seats, 2 stage area A, 3 area B); byte 2 (setup
    // window): 1 waiting for a call key, 2 an area camera, 3 a seat chosen
    // from the list.
    std::array<quint8, 3> CameraPresetKind{};
    int CameraPresetSeat = 0;

    // The move and save buttons of the open camera window.
    bool MoveButtonsEnabled = false;
    CameraWindowView *OpenWindow = nullptr;

    // What the console last sent the picture integrator: layout 2 full
    // screen, 3 quad, 0 other; 1 while picture in picture is on.
    quint8 PictureLayoutState = 0;
    quint8 PictureSourceState = 0;
    // The material source chosen in the video source window (0 none).
    int VideoSourceChoice = 0;
    // Seats picked for the students' picture (1 to 4; -1 none).
    std::array<int, 5> QuadSeats{};
    qint32 PreviewCallCount = 0;

    // The stage area ("A" or "B") the camera view window lists; the target
    // it left on view (kind "A", "B" or "S", its row, its list position).
    QString SpyArea;
    QString SpyTargetText;
    int SpyTargetIndex = 0;
    int SpyMoveIndex = 0;
    qint32 SpyPreviewCount = 0;
};
