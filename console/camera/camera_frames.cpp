#include "camera/camera_frames.h"

#include <array>
#include <optional>

namespace {

// Frame bytes are written as a template: byte values 0 to 255 go out as
// they are, the negative tokens are filled from the frame values.
enum Token : qint16 {
    Addr = -1,       // 0x80 + the camera's address
    PS = -2,         // pan drive speed
    TS = -3,         // tilt drive speed
    VV = -4,         // absolute-move pan speed
    WW = -5,         // absolute-move tilt speed
    Pan4 = -6,       // the four digit bytes of the pan position
    Tilt4 = -7,      // ... of the tilt position
    Zoom4 = -8,      // ... of the zoom position
    TeleZS = -9,     // 0x20 + zoom drive speed
    WideZS = -10,    // 0x30 + zoom drive speed
};

struct FrameRow {
    CameraCommand command;
    std::array<qint16, 10> bytes; // up to FF, which ends the row
    CameraReplyKind reply;
};

constexpr qint16 End = 0xFF;

// The frame table of camera type 1 (hexadecimal bytes as on the wire).
constexpr std::array<FrameRow, 17> FrameTable{{
    {CameraCommand::IfClear, {0x88, 0x01, 0x00, 0x01, End}, IfClearEcho},
    {CameraCommand::AddressSet, {0x88, 0x30, 0x01, End}, AddressSetEcho},
    {CameraCommand::PanPosition, {Addr, 0x01, 0x06, 0x02, VV, WW, Pan4, Tilt4, End}, CompletionReply},
    {CameraCommand::TiltPosition, {Addr, 0x01, 0x06, 0x02, VV, WW, Pan4, Tilt4, End}, CompletionReply},
    {CameraCommand::ZoomPosition, {Addr, 0x01, 0x04, 0x47, Zoom4, End}, CompletionReply},
    {CameraCommand::PanLeft, {Addr, 0x01, 0x06, 0x01, PS, TS, 0x01, 0x03, End}, CompletionReply},
    {CameraCommand::PanRight, {Addr, 0x01, 0x06, 0x01, PS, TS, 0x02, 0x03, End}, CompletionReply},
    {CameraCommand::TiltUp, {Addr, 0x01, 0x06, 0x01, PS, TS, 0x03, 0x01, End}, CompletionReply},
    {CameraCommand::TiltDown, {Addr, 0x01, 0x06, 0x01, PS, TS, 0x03, 0x02, End}, CompletionReply},
    {CameraCommand::PanStop, {Addr, 0x01, 0x06, 0x01, PS, TS, 0x03, 0x03, End}, CompletionReply},
    {CameraCommand::TiltStop, {Addr, 0x01, 0x06, 0x01, PS, TS, 0x03, 0x03, End}, CompletionReply},
    {CameraCommand::ZoomTele, {Addr, 0x01, 0x04, 0x07, TeleZS, End}, CompletionReply},
    {CameraCommand::ZoomWide, {Addr, 0x01, 0x04, 0x07, WideZS, End}, CompletionReply},
    {CameraCommand::ZoomStop, {Addr, 0x01, 0x04, 0x07, 0x00, End}, CompletionReply},
    {CameraCommand::PanInquiry, {Addr, 0x09, 0x06, 0x12, End}, PanReply},
    {CameraCommand::TiltInquiry, {Addr, 0x09, 0x06, 0x12, End}, TiltReply},
    {CameraCommand::ZoomInquiry, {Addr, 0x09, 0x04, 0x47, End}, ZoomReply},
}};

constexpr bool tableInOrder()
{
    for (size_t i = 0; i < FrameTable.size(); ++i) {
        if (size_t(FrameTable[i].command) != i)
            return false;
    }
    return true;
}
static_assert(tableInOrder(), "the frame table is indexed by command");

const FrameRow &rowOf(CameraCommand command)
{
    return FrameTable[size_t(command)];
}

// The speed rows by level: pan, tilt and zoom drive, absolute pan and tilt.
constexpr std::array<CameraSpeeds, 3> SpeedTable{{
    {18, 14, 7, 18, 14}, // 1 high
    {9, 9, 3, 9, 9},     // 2 middle
    {1, 1, 2, 1, 1},     // 3 low
}};

bool isDigitByte(char b)
{
    return quint8(b) <= 0x0F;
}

// A position from four digit bytes taken as hexadecimal digits of a 16-bit
// two's complement number; nothing when a byte is no digit.
std::optional<qint16> positionOf(const QByteArray &message, qsizetype at)
{
    quint16 value = 0;
    for (qsizetype i = at; i < at + 4; ++i) {
        if (!isDigitByte(message.at(i)))
            return std::nullopt;
        value = quint16(value << 4 | quint8(message.at(i)));
    }
    return qint16(value);
}

void commandDone(CameraState &camera)
{
    camera.CameraCommandDone = true;
    camera.CameraExpectedReply = CompletionReply;
}

} // namespace

QByteArray CameraPositionDigits(qint16 value)
{
    const quint16 bits = quint16(value);
    QByteArray out;
    for (int shift = 12; shift >= 0; shift -= 4)
        out.append(char((bits >> shift) & 0x0F));
    return out;
}

QByteArray BuildCameraFrame(CameraCommand command, const CameraFrameValues &v)
{
    QByteArray frame;
    for (const qint16 token : rowOf(command).bytes) {
        switch (token) {
        case Addr: frame.append(char(0x80 + v.address)); break;
        case PS: frame.append(char(v.speeds.PanDrive)); break;
        case TS: frame.append(char(v.speeds.TiltDrive)); break;
        case VV: frame.append(char(v.speeds.AbsolutePan)); break;
        case WW: frame.append(char(v.speeds.AbsoluteTilt)); break;
        case Pan4: frame.append(CameraPositionDigits(v.pan)); break;
        case Tilt4: frame.append(CameraPositionDigits(v.tilt)); break;
        case Zoom4: frame.append(CameraPositionDigits(v.zoom)); break;
        case TeleZS: frame.append(char(0x20 + v.speeds.ZoomDrive)); break;
        case WideZS: frame.append(char(0x30 + v.speeds.ZoomDrive)); break;
        default: frame.append(char(token)); break;
        }
        if (token == End)
            break;
    }
    return frame;
}

CameraReplyKind ExpectedCameraReply(CameraCommand command)
{
    return rowOf(command).reply;
}

const CameraSpeeds *CameraSpeedRow(int level)
{
    if (level < 1 || level > int(SpeedTable.size()))
        return nullptr;
    return &SpeedTable[size_t(level - 1)];
}

QString GetCameraPortSettings(int cameraType)
{
    return cameraType == 1 ? QStringLiteral("9600,n,8,1") : QString();
}

void GetCameraAddressRange(int cameraType, int &first, int &last)
{
    if (cameraType == 0 || cameraType == -1) {
        first = last = -1;
    } else if (cameraType == 1) {
        first = 1;
        last = 7;
    }
}

void AddCameraReplyBytes(CameraState &camera, const QByteArray &bytes)
{
    QByteArray &buffer = camera.CameraReplyBuffer;
    buffer.append(bytes);
    // Line noise that never ends a reply must not grow the buffer: the
    // oldest unparsed bytes give way.
    if (buffer.size() > CameraReplyCapacity && !buffer.contains(char(0xFF)))
        buffer.remove(0, buffer.size() - CameraReplyCapacity);
}

void SplitCameraReplies(CameraState &camera)
{
    QByteArray &buffer = camera.CameraReplyBuffer;
    for (qsizetype end = buffer.indexOf(char(0xFF)); end >= 0; end = buffer.indexOf(char(0xFF))) {
        const QByteArray message = buffer.left(end + 1);
        buffer.remove(0, end + 1);
        ParseCameraReply(camera, message);
    }
    if (buffer.size() > CameraReplyCapacity)
        buffer.remove(0, buffer.size() - CameraReplyCapacity);
}

void ParseCameraReply(CameraState &camera, const QByteArray &message)
{
    if (!camera.CameraReplyArmed || !camera.CameraSetupActive)
        return;
    const qsizetype length = message.size();
    switch (camera.CameraExpectedReply) {
    case PanReply:
        if (length == 11) {
            if (const auto pan = positionOf(message, 2))
                camera.CameraPan = *pan;
        }
        break;
    case TiltReply:
        if (length == 11) {
            if (const auto tilt = positionOf(message, 6))
                camera.CameraTilt = *tilt;
        }
        break;
    case ZoomReply:
        if (length == 7) {
            if (const auto zoom = positionOf(message, 2))
                camera.CameraZoom = *zoom;
        }
        break;
    case IfClearEcho:
    case AddressSetEcho:
        if (length == (camera.CameraExpectedReply == IfClearEcho ? 5 : 4)) {
            if (quint8(message.at(0)) == 0x88)
                commandDone(camera);
            return;
        }
        break;
    default: break;
    }
    if (length >= 2 && (quint8(message.at(1)) & 0xF0) == 0x50)
        commandDone(camera);
}
