#pragma once

#include "netbox/link_kind.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

// The binary frames of the type-6 network boxes, as pure functions over
// byte buffers. A frame, byte by byte:
//
//   0      0x11 start
//   1      command code
//   2      0x23 "#"
//   3      sender (1 or 0 in the console's frames, not read in the boxes')
//   4..7   an IPv4 address, most significant octet first
//   8      0x23 "#"
//   9      L, the payload length
//   10..   L payload bytes (0x17 adds one type byte after them)
//   10+L   0x13 end
//
// Nothing is escaped: 0x11, 0x13 and 0x23 may stand in the address and the
// payload. Multi-byte numbers in a payload are least significant byte first.
namespace netframe {

inline constexpr char StartByte = 0x11;
inline constexpr char EndByte = 0x13;
inline constexpr char HashByte = 0x23;
// The bytes before the payload.
inline constexpr int HeaderBytes = 10;

using Address = std::array<quint8, 4>;

// Where a frame the console writes takes its address from: 0.0.0.0, the
// target box's own (the prefix and its link row's host octet), or each
// online box's own in turn (built once with host octet 0).
enum class AddressOf : quint8 { Nobody, TargetBox, EachBox };

enum class Command : quint8 {
    // written by the console
    CommandLinkHello,
    FileLinkHello,
    UploadRequest,
    UploadStart,
    UploadCancel,
    DownloadBegin,
    DownloadEnd,
    DownloadAnnounce,
    DownloadStart,
    // read from the boxes
    CommandGreeting,
    UploadReply,
    ReadyForData,
    FileReceived,
    Heartbeat,
    FileGreeting,
};

struct CommandRow {
    Command command;
    quint8 code;
    bool sent; // the console writes it; else a box does
    LinkKind link;
    // Frames the console writes only:
    quint8 sender;
    AddressOf address;
    quint8 length;
};

// Every command code in both directions. A code a box sends that is not
// here (or not for that link) is dropped without effect.
inline constexpr std::array<CommandRow, 15> CommandTable{{
    {Command::CommandLinkHello, 0x01, true, LinkKind::Command, 1, AddressOf::Nobody, 2},
    {Command::FileLinkHello, 0x20, true, LinkKind::File, 1, AddressOf::Nobody, 2},
    {Command::UploadRequest, 0x06, true, LinkKind::Command, 1, AddressOf::TargetBox, 6},
    {Command::UploadStart, 0x07, true, LinkKind::Command, 1, AddressOf::TargetBox, 0},
    {Command::UploadCancel, 0x08, true, LinkKind::Command, 1, AddressOf::TargetBox, 0},
    {Command::DownloadBegin, 0x15, true, LinkKind::Command, 0, AddressOf::Nobody, 0},
    {Command::DownloadEnd, 0x16, true, LinkKind::Command, 1, AddressOf::EachBox, 0},
    {Command::DownloadAnnounce, 0x17, true, LinkKind::Command, 1, AddressOf::TargetBox, 6},
    {Command::DownloadStart, 0x18, true, LinkKind::Command, 0, AddressOf::Nobody, 0},
    {Command::CommandGreeting, 0x01, false, LinkKind::Command, 0, AddressOf::Nobody, 0},
    {Command::UploadReply, 0x06, false, LinkKind::Command, 0, AddressOf::Nobody, 0},
    {Command::ReadyForData, 0x18, false, LinkKind::Command, 0, AddressOf::Nobody, 0},
    {Command::FileReceived, 0x1A, false, LinkKind::Command, 0, AddressOf::Nobody, 0},
    {Command::Heartbeat, 0x21, false, LinkKind::Command, 0, AddressOf::Nobody, 0},
    {Command::FileGreeting, 0x20, false, LinkKind::File, 0, AddressOf::Nobody, 0},
}};

const CommandRow &commandRow(Command command);
// The row of a code a box sent on that link; null for any other code.
const CommandRow *receivedCommand(LinkKind link, quint8 code);

// A complete frame in a buffer: the positions (from 0) of its start and end
// bytes.
struct Span {
    qsizetype start = 0;
    qsizetype end = 0;
    bool operator==(const Span &) const = default;
};

// The first complete frame of the buffer. A start byte counts when the
// bytes two and eight after it are "#" and its length byte has arrived (a
// later start replaces an earlier one); the frame ends at the 0x13 exactly
// 10 + L after it. None while more bytes are needed.
std::optional<Span> findFrame(const QByteArray &buffer);

// A frame as read: the bytes before the start are not part of it.
struct Frame {
    quint8 code = 0;
    quint8 sender = 0;
    Address address{};
    QByteArray payload;
};
Frame readFrame(const QByteArray &buffer, Span span);

// A frame of the console: the row's code, sender and length, the address
// given, the payload (padded with zeros or cut to the row's length) and,
// before the end byte, any trailing bytes.
QByteArray writeFrame(const CommandRow &row, Address address, const QByteArray &payload = {},
                      const QByteArray &trailer = {});
// The greetings carry the console's socket slot.
QByteArray helloFrame(Command hello, int slot);

// The announcement of a file to download (0x17): item (1 to 99), the size
// (its low 32 bits), the type text compared in upper case ("MP3" 1, "WAV" 2,
// "BIN" 3); a BIN file's name (ANSI bytes) gives its last and second-last
// byte in place of the item. None for any other type: a frame without type
// and end byte would leave the box waiting for them.
std::optional<QByteArray> downloadAnnounceFrame(Address address, int item, qint64 size, const QByteArray &type,
                                                const QByteArray &ansiName);

// What a box's 0x06 reply announces: the size (payload bytes 3 to 6) and the
// type byte (payload byte 7: 1 MP3, anything else WAV). A byte the frame
// does not hold reads as 0, never a byte of the next frame.
struct UploadReply {
    qint32 size = 0;
    quint8 type = 0;
};
UploadReply readUploadReply(const Frame &frame);

} // namespace netframe
