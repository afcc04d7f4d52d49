/*
 * Drives a type-1 camera over a serial line, keeping all its state in console.camera. Commands
 * become frames through camera_frames and are written one byte at a time. A 100 ms timer, and any
 * sender that is waiting, read the port and pass the replies to the parser. sendCommand first
 * waits for the previous command's completion when CameraWaitForDone is set; it then clears
 * CameraCommandDone and sets the expected reply kind, and the parser sets the command done when
 * the reply arrives. Sends only reach the camera after OpenCameraPort or OpenCameraLineAtStart has
 * opened the line. A camera that does not complete within 10 s is marked not answering, and no
 * further waits happen until bytes arrive again.
 */
#include "camera/camera_link.h"

#include "camera/camera_frames.h"
#include "camera/camera_state.h"
#include "camera/camera_video.h"
#include "camera/preview_decision.h"
#include "core/console.h"
#include "core/console_requests.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "core/wait_adm_form.h"

#include <QTimer>

#include <algorithm>

namespace {

constexpr int ReplyPollMs = 100;
// A waiting sender looks at the completion this often, and takes a camera
// that has not completed within the time-out as not answering: an absolute
// move across the whole range at the opening speeds completes well within
// it.
constexpr int CompletionCheckMs = 10;
// At a 10 ms check, one wait runs about 1000 rounds at most.
constexpr int CompletionTimeoutMs = 10000;
// The start-up's notice that the camera line is open stays this long.
constexpr int PortNoticeMs = 2000;

// Creates the port on first use and reuses it afterwards; CameraPortOpen is false until it exists.
SerialPort &cameraPort(Console &console)
{
    CameraState &cam = console.camera;
    if (!cam.CcdCom)
        cam.CcdCom = cam.makePort();
    return *cam.CcdCom;
}

// The timer is created and connected only once, so reopening the port restarts it without adding a
// second connection.
void startReplyPoll(Console &console)
{
    CameraState &cam = console.camera;
    if (!cam.RetTimer) {
        cam.RetTimer = std::make_unique<QTimer>();
        QObject::connect(cam.RetTimer.get(), &QTimer::timeout, [&console] { PollCameraPort(console); });
    }
    cam.RetTimer->start(ReplyPollMs);
}

QString portText(int port)
{
    return QStringLiteral("  ( COM") + NumberText(port) + QStringLiteral(" )");
}

// The camera did not complete in time: the teacher reads it once on the
// status bar, as a lost host port, until the camera answers again.
void reportNotAnswering(Console &console)
{
    CameraState &cam = console.camera;
    // This flag makes CameraCommandPending false, so later sends go out without waiting.
    cam.CameraNotAnswering = true;
    console.requests.statusText(console, console.texts.value("MStr_CameraNotAnswering") + portText(cam.CameraPort));
}

// Until the previous command completed, while the handshake is on and the
// port can still bring the completion, for the time-out at most. The wait
// reads the replies itself between its rounds, so a completion ends it as
// soon as it arrives.
void waitForCompletion(Console &console)
{
    CameraState &cam = console.camera;
    if (!CameraCommandPending(console))
        return;
    // The depth counts nested waits, and it goes back down on both exits: when the time-out breaks
    // the loop and when the loop ends.
    ++cam.CameraWaitDepth;
    const qint64 start = console.clock().tickCount();
    // Ends early when the port closes, since a closed port can bring no completion.
    while (CameraCommandPending(console) && CameraPortOpen(console)) {
        if (console.clock().tickCount() - start >= CompletionTimeoutMs) {
            reportNotAnswering(console);
            break;
        }
        console.WaitMs(CompletionCheckMs);
        PollCameraPort(console);
    }
    --cam.CameraWaitDepth;
}

qint16 bounded(qint16 value, qint16 low, qint16 high)
{
    // std::clamp needs low <= high, which Type1Limits meets on each axis.
    return std::clamp(value, low, high);
}

void writeFrame(Console &console, CameraCommand command)
{
    CameraState &cam = console.camera;
    const CameraLimits &l = cam.Limits;
    // Only the axis that the command moves is clamped, and the result is stored back before the
    // port check, so the working position stays in range even with the port closed. With
    // Type1Limits, a pan of 2000 becomes 1440.
    if (command == CameraCommand::PanPosition)
        cam.CameraPan = bounded(cam.CameraPan, l.PanMin, l.PanMax);
    else if (command == CameraCommand::TiltPosition)
        cam.CameraTilt = bounded(cam.CameraTilt, l.TiltMin, l.TiltMax);
    else if (command == CameraCommand::ZoomPosition)
        cam.CameraZoom = bounded(cam.CameraZoom, l.ZoomMin, l.ZoomMax);
    if (!CameraPortOpen(console))
        return;
    const QByteArray frame =
        BuildCameraFrame(command, {cam.CameraAddress, cam.Speeds, cam.CameraPan, cam.CameraTilt, cam.CameraZoom});
    // The cameras take the frame one byte per write, as they always have.
    for (const char byte : frame)
        cam.CcdCom->write(QByteArray(1, byte));
}

void sendCommand(Console &console, CameraCommand command)
{
    CameraState &cam = console.camera;
    waitForCompletion(console);
    // After ReleaseCamera, commands are dropped without touching the completion state.
    if (cam.CameraPortClosing)
        return;
    cam.CameraCommandDone = false;
    cam.CameraExpectedReply = ExpectedCameraReply(command);
    // For any other camera type the completion state is still reset, but nothing is written.
    if (cam.CameraType != 1)
        return;
    writeFrame(console, command);
}

} // namespace

// Only records type, port and address; nothing opens here. OpenCameraPort and the frames use these
// values.
void SelectCamera(Console &console, const CameraInfoRow &row)
{
    CameraState &cam = console.camera;
    cam.CameraType = int(row.Type.toNumber());
    cam.CameraPort = int(row.Port.toNumber());
    cam.CameraAddress = int(row.CameraNo.toNumber());
}

void SetWorkingPosition(Console &console, int pan, int tilt, int zoom, bool known)
{
    CameraState &cam = console.camera;
    cam.CameraPan = qint16(pan);
    cam.CameraTilt = qint16(tilt);
    cam.CameraZoom = qint16(zoom);
    // A known position stops OpenCameraPort from resetting the camera to the home position.
    cam.CameraPositionKnown = known;
}

bool CameraCommandPending(const Console &console)
{
    const CameraState &cam = console.camera;
    return cam.CameraWaitForDone && !cam.CameraCommandDone && !cam.CameraNotAnswering;
}

bool CameraPortOpen(const Console &console)
{
    return console.camera.CcdCom && console.camera.CcdCom->isOpen();
}

void CloseCameraPort(Console &console)
{
    if (CameraPortOpen(console))
        console.camera.CcdCom->close();
}

// Marking the command done frees any waiting sender, and the closing flag makes sendCommand drop
// commands until the port is opened again.
void ReleaseCamera(Console &console)
{
    CameraState &cam = console.camera;
    CloseCameraPort(console);
    cam.CameraSetupActive = false;
    cam.CameraCommandDone = true;
    cam.CameraPortClosing = true;
}

bool OpenCameraPort(Console &console)
{
    CameraState &cam = console.camera;
    if (cam.CameraType == 1) {
        cam.CameraWaitForDone = true;
        cam.Limits = Type1Limits;
        cam.Speeds = Type1OpeningSpeeds;
        if (!cam.CameraPositionKnown)
            SetWorkingPosition(console, 0, 0, Type1HomeZoom, true);
    }
    // This disarms the parser, so the armed flag is set after it; the other order would leave
    // replies ignored.
    ClearCameraReplyBuffer(console);
    cam.CameraPortClosing = false;
    cam.CameraReplyArmed = true;
    cam.CameraCommandDone = true;
    cam.CameraExpectedReply = CompletionReply;
    SerialPort &port = cameraPort(console);
    port.close();
    const QString settings = GetCameraPortSettings(cam.CameraType);
    // Only type 1 has port settings, so any other type, a port below 1, or a failed setSettings or
    // open returns false after the state above has already been reset.
    if (settings.isEmpty() || cam.CameraPort < 1 || !port.setSettings(settings) || !port.open(cam.CameraPort))
        return false;
    // Throws away bytes already waiting on the freshly opened line, so they cannot be taken for a
    // reply.
    port.readAll();
    startReplyPoll(console);
    return true;
}

void ClearCameraReplyBuffer(Console &console)
{
    // ParseCameraReply ignores every reply until CameraReplyArmed is set again, which only
    // OpenCameraPort does here.
    console.camera.CameraReplyArmed = false;
    console.camera.CameraReplyBuffer.clear();
}

void PollCameraPort(Console &console)
{
    CameraState &cam = console.camera;
    // The timer stops itself once the port is closed; OpenCameraPort starts it again.
    if (!CameraPortOpen(console)) {
        if (cam.RetTimer)
            cam.RetTimer->stop();
        return;
    }
    const QByteArray bytes = cam.CcdCom->readAll();
    if (bytes.isEmpty())
        return;
    // Any received bytes end the not-answering state and clear its status text.
    if (cam.CameraNotAnswering) {
        cam.CameraNotAnswering = false;
        console.requests.statusText(console, QString());
    }
    AddCameraReplyBytes(cam, bytes);
    ReadCameraReplies(console);
}

void ReadCameraReplies(Console &console)
{
    if (console.camera.CameraType == 1)
        SplitCameraReplies(console.camera);
    else
        // Only the first camera type's replies are read: another's would
        // pile up unread (its reply ends are no line noise to trim).
        console.camera.CameraReplyBuffer.clear();
}

// Each of the two commands waits for the previous completion when the handshake is on.
void InitCameraChain(Console &console)
{
    if (console.camera.CameraType != 1)
        return;
    SendCameraIfClear(console);
    SendCameraAddressSet(console);
}

void SendCameraIfClear(Console &console) { sendCommand(console, CameraCommand::IfClear); }
void SendCameraAddressSet(Console &console) { sendCommand(console, CameraCommand::AddressSet); }
void MoveCameraPan(Console &console) { sendCommand(console, CameraCommand::PanPosition); }
void MoveCameraTilt(Console &console) { sendCommand(console, CameraCommand::TiltPosition); }
void MoveCameraZoom(Console &console) { sendCommand(console, CameraCommand::ZoomPosition); }

void StartCameraPan(Console &console, int direction)
{
    // Direction 3 pans left; any other value pans right. Tilt uses 1 for up and zoom uses 5 for
    // tele in the same way.
    sendCommand(console, direction == 3 ? CameraCommand::PanLeft : CameraCommand::PanRight);
}

void StartCameraTilt(Console &console, int direction)
{
    sendCommand(console, direction == 1 ? CameraCommand::TiltUp : CameraCommand::TiltDown);
}

void StartCameraZoom(Console &console, int direction)
{
    sendCommand(console, direction == 5 ? CameraCommand::ZoomTele : CameraCommand::ZoomWide);
}

void StopCameraPan(Console &console) { sendCommand(console, CameraCommand::PanStop); }
void StopCameraTilt(Console &console) { sendCommand(console, CameraCommand::TiltStop); }
void StopCameraZoom(Console &console) { sendCommand(console, CameraCommand::ZoomStop); }
void QueryCameraPan(Console &console) { sendCommand(console, CameraCommand::PanInquiry); }
void QueryCameraTilt(Console &console) { sendCommand(console, CameraCommand::TiltInquiry); }
void QueryCameraZoom(Console &console) { sendCommand(console, CameraCommand::ZoomInquiry); }

void AimAtWorkingPosition(Console &console)
{
    InitCameraChain(console);
    console.camera.CameraMoveMode = 1;
    // Pan and tilt frames carry the same bytes, so each one sends the absolute position of both
    // axes; each move waits for the previous one to complete.
    MoveCameraPan(console);
    MoveCameraTilt(console);
    MoveCameraZoom(console);
}

void ApplyCameraSpeed(Console &console)
{
    // An unknown level keeps the current speeds.
    if (const CameraSpeeds *row = CameraSpeedRow(console.settings.CameraSpeedLevel))
        console.camera.Speeds = *row;
}

void OpenCameraLineAtStart(Console &console)
{
    CameraState &cam = console.camera;
    // The first seat camera names the type and the port of the line.
    const CameraInfoRow &first = console.settings.CameraInfoA[1];
    cam.CameraType = int(first.Type.toNumber());
    cam.CameraPort = int(first.Port.toNumber());
    // A type or port of 0 or below returns without a message or any change to the line.
    if (cam.CameraType <= 0 || cam.CameraPort <= 0)
        return;
    SerialPort &port = cameraPort(console);
    port.close();
    const QString settings = GetCameraPortSettings(cam.CameraType);
    if (settings.isEmpty() || !port.setSettings(settings) || !port.open(cam.CameraPort)) {
        // A line that fails to open is reported with the port name and nothing is sent.
        ShowMessage(console, console.texts.value("MStr_CcdPortOpenNg") + portText(cam.CameraPort), 64,
                    console.texts.value("MStr_Message"));
        return;
    }
    // This disarms the parser and nothing here arms it again, which is why the echoes of the next
    // two commands go unread.
    ClearCameraReplyBuffer(console);
    cam.CameraPortClosing = false;
    cam.CameraCommandDone = true;
    // Sent without waiting; the echoes are never read.
    SendCameraIfClear(console);
    SendCameraAddressSet(console);
    console.runtime.dialogs.WaitFormText = console.texts.value("MStr_CcdPortOpenOk") + portText(cam.CameraPort);
    WaitAdmForm wait(console);
    wait.show();
    // Pumping messages lets the notice paint before the 2 s wait.
    PumpMessages();
    console.WaitMs(PortNoticeMs);
}
