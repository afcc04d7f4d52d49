/*
 * Handles the binary-frame links of the boxes. Bytes from each command or file slot collect in
 * their own buffer; each complete frame is cut off and sent through a table of handlers, and the
 * greetings bind a slot to the link row found from the frame's address. A row goes Online once
 * both its command and file slots are bound. The same settings tables (three prefix octets and
 * each row's host octet) give the addresses written into outgoing frames. Transfer frames go to a
 * box's command slot, and the answers count only from the command slot of the transfer in hand,
 * where they set flags in console.netbox.Transfer.
 */
#include "netbox/frame_links.h"

#include "core/console.h"
#include "core/file_helpers.h"
#include "core/settings_tables.h"
#include "core/student_seats.h"
#include "netbox/box_link_events.h"
#include "netbox/box_links.h"
#include "netbox/net_host_commands.h"
#include "netbox/netbox_state.h"
#include "netbox/network_boxes.h"
#include "seatmap/seat_code_value.h"

#include <algorithm>

using netframe::Command;

namespace {

// The link row of the teacher's box, reached by student 0 where the transfer allows it.
constexpr int TeacherBoxRow = 81;
// Pause in milliseconds passed to WaitMs after the download frames.
constexpr int FramesWaitMs = 200;

// Returns null for a row outside 1 to TcpClientRows, so the -1 from FindSeatByIp never indexes the
// table.
TcpClientRow *rowOf(Console &console, int row)
{
    return row >= 1 && row <= TcpClientRows ? &console.netbox.TcpClientTable[size_t(row)] : nullptr;
}

// The box greeted on one link: the row holds that link's slot, and is
// online once it holds both.
void bindLink(Console &console, const netframe::Frame &frame, LinkKind kind, int slot)
{
    // An address that matches no row binds nothing, and the slot stays unbound.
    const int seat = FindSeatByIp(console, frame.address);
    TcpClientRow *row = rowOf(console, seat);
    if (!row)
        return;
    row->Connected = true;
    (kind == LinkKind::Command ? row->CmdSlot : row->FileSlot) = slot;
    // For example, a command greeting on slot 3 with FileSlot already 5 sets CmdSlot to 3 and the
    // row Online. With FileSlot 0, the row waits for the file greeting.
    const int other = kind == LinkKind::Command ? row->FileSlot : row->CmdSlot;
    if (other > 0) {
        row->Online = true;
        ShowSeatLinkState(console, seat);
    }
}

void commandGreeting(Console &console, int slot, const netframe::Frame &frame)
{
    bindLink(console, frame, LinkKind::Command, slot);
}

// A heartbeat from an address that matches no row is ignored; the result of MarkRowHeard is not
// used.
void heartbeat(Console &console, int slot, const netframe::Frame &frame)
{
    if (TcpClientRow *row = rowOf(console, FindSeatByIp(console, frame.address)))
        MarkRowHeard(*row, slot);
}

void fileGreeting(Console &console, int slot, const netframe::Frame &frame)
{
    // From now on the file link carries raw file data, bound or not.
    console.netbox.FileSockMode[size_t(slot)] = 2;
    // Mode 2 is set before binding, and ReadFrameLink treats a file slot as frames only while its
    // mode is 1. So every later byte on this slot skips the frame buffer, even when binding fails.
    bindLink(console, frame, LinkKind::File, slot);
}

// The answers of a transfer count only from the command link of the box
// being served.
TcpTransferInHand *servedOn(Console &console, int slot)
{
    TcpTransferInHand &t = console.netbox.Transfer;
    // A Row above 0 marks a transfer in hand. A reply from any other slot, or when there is no
    // transfer, gets null and is dropped.
    return t.Row > 0 && slot == t.CmdSlot ? &t : nullptr;
}

// The size and type are stored before UploadReplied is raised, so whenever the flag is seen they
// are already set.
void uploadReply(Console &console, int slot, const netframe::Frame &frame)
{
    if (TcpTransferInHand *t = servedOn(console, slot)) {
        const netframe::UploadReply reply = netframe::readUploadReply(frame);
        t->UploadFileSize = reply.size;
        t->UploadFileType = reply.type;
        t->UploadReplied = true;
    }
}

// Like fileReceived, this sets only a flag, and only for the served command slot.
void readyForData(Console &console, int slot, const netframe::Frame &)
{
    if (TcpTransferInHand *t = servedOn(console, slot))
        t->BoxReadyForData = true;
}

void fileReceived(Console &console, int slot, const netframe::Frame &)
{
    if (TcpTransferInHand *t = servedOn(console, slot))
        t->BoxFileReceived = true;
}

using FrameHandler = void (*)(Console &, int, const netframe::Frame &);

// Pairs a received command with the function that carries it out.
struct HandlerRow {
    Command command;
    FrameHandler handler;
};

// What the console does with the frames of the boxes; a frame of any other
// command leaves the buffer without effect.
constexpr std::array<HandlerRow, 6> FrameHandlers{{
    {Command::CommandGreeting, &commandGreeting},
    {Command::UploadReply, &uploadReply},
    {Command::ReadyForData, &readyForData},
    {Command::FileReceived, &fileReceived},
    {Command::Heartbeat, &heartbeat},
    {Command::FileGreeting, &fileGreeting},
}};

// receivedCommand maps the frame code to a command known on this link kind. A code unknown for the
// link, or a command with no row in FrameHandlers, is dropped silently.
void carryOut(Console &console, LinkKind kind, int slot, const netframe::Frame &frame)
{
    const netframe::CommandRow *command = netframe::receivedCommand(kind, frame.code);
    if (!command)
        return;
    const auto entry = std::find_if(FrameHandlers.begin(), FrameHandlers.end(),
                                    [&](const HandlerRow &row) { return row.command == command->command; });
    if (entry != FrameHandlers.end())
        entry->handler(console, slot, frame);
}

// A whole-number octet text, or none for a blank one.
std::optional<int> octetValue(const QString &text)
{
    // Blank or whitespace-only text gives none, so callers can tell an unset octet from a typed 0.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return LeadingWholeNumber(trimmed);
}

// Nothing is sent without Links or for a row outside the table. The frame always goes on the row's
// command slot.
void sendFrame(Console &console, int row, const QByteArray &frame)
{
    if (!console.netbox.Links)
        return;
    if (const TcpClientRow *link = rowOf(console, row))
        console.netbox.Links->send(LinkKind::Command, link->CmdSlot, frame);
}

// The link row of a box named by its student number; 0 the teacher's box
// where the transfer allows it.
int boxRow(Console &console, int student, bool teacherByZero)
{
    // Student 0 reaches the teacher's row only when teacherByZero is set; otherwise
    // FindSeatOfStudent decides, and a result outside the table means nothing is sent.
    if (student == 0 && teacherByZero)
        return TeacherBoxRow;
    return FindSeatOfStudent(console, student);
}

// The command's table row decides whether the target box's address goes into the frame; otherwise
// a zeroed address is written.
void sendToStudent(Console &console, int student, bool teacherByZero, Command command,
                   const QByteArray &payload = {})
{
    const int row = boxRow(console, student, teacherByZero);
    if (!rowOf(console, row))
        return;
    const netframe::CommandRow &spec = netframe::commandRow(command);
    const netframe::Address address =
        spec.address == netframe::AddressOf::TargetBox ? RowAddress(console, row) : netframe::Address{};
    sendFrame(console, row, netframe::writeFrame(spec, address, payload));
}

// A frame to every online box, rows 1 to 81 in order; with the address of
// each box where the command says so.
void sendToOnlineBoxes(Console &console, Command command)
{
    // The command's table row is looked up once; only EachBox commands get a separate address for
    // each row.
    const netframe::CommandRow &spec = netframe::commandRow(command);
    for (int row = 1; row <= TcpClientRows; ++row) {
        if (!console.netbox.TcpClientTable[size_t(row)].Online)
            continue;
        const netframe::Address address =
            spec.address == netframe::AddressOf::EachBox ? RowAddress(console, row) : netframe::Address{};
        sendFrame(console, row, netframe::writeFrame(spec, address));
    }
}

} // namespace

// The hello command is chosen by link kind and carries the slot number.
void SendLinkHello(Console &console, LinkKind kind, int slot)
{
    if (!console.netbox.Links)
        return;
    const Command hello = kind == LinkKind::Command ? Command::CommandLinkHello : Command::FileLinkHello;
    console.netbox.Links->send(kind, slot, netframe::helloFrame(hello, slot));
}

void ReadFrameLink(Console &console, LinkKind kind, int slot, const QByteArray &bytes)
{
    NetBoxState &net = console.netbox;
    // A file slot not in mode 1 is a raw data stream. Its bytes go to ReceiveTcpFileData only
    // while an upload session has a file busy; otherwise they are discarded.
    if (kind == LinkKind::File && net.FileSockMode[size_t(slot)] != 1) {
        // File data: only an item being received in a collection takes it.
        if (net.TcpUploadSession && net.TcpUploadFileBusy)
            ReceiveTcpFileData(console, slot, bytes);
        return;
    }
    // Each link kind and slot has its own buffer, so partial frames from different slots never
    // mix.
    QByteArray &buffer = (kind == LinkKind::Command ? net.CmdReceiveBuffer : net.FileReceiveBuffer)[size_t(slot)];
    buffer += bytes;
    while (const std::optional<netframe::Span> span = netframe::findFrame(buffer)) {
        // The frame leaves the buffer before it is carried out: a handler
        // that waits lets the slot's next bytes in.
        const netframe::Frame frame = netframe::readFrame(buffer, *span);
        // Everything through span->end is removed, including any bytes before the frame's start.
        buffer.remove(0, span->end + 1);
        if (kind == LinkKind::Command)
            Cmd_HandleCommand(console, slot, frame);
        else
            File_HandleCommand(console, slot, frame);
    }
    // Runs once no whole frame is left, on what remains of the buffer.
    KeepWithinReceiveLimit(buffer);
}

void Cmd_HandleCommand(Console &console, int slot, const netframe::Frame &frame)
{
    carryOut(console, LinkKind::Command, slot, frame);
}

void File_HandleCommand(Console &console, int slot, const netframe::Frame &frame)
{
    carryOut(console, LinkKind::File, slot, frame);
}

int FindSeatByIp(const Console &console, const netframe::Address &address)
{
    for (int octet = 1; octet <= 3; ++octet)
        if (octetValue(console.settings.IpPrefix[size_t(octet)]).value_or(0) != address[size_t(octet - 1)])
            return -1;
    for (int row = 1; row <= TcpClientRows; ++row) {
        const std::optional<int> host = octetValue(console.settings.IpTable[size_t(row)][3]);
        if (host && *host == address[3])
            return row;
    }
    return -1;
}

// A blank octet becomes 0. A row outside 1 to TcpClientRows keeps host octet 0.
netframe::Address RowAddress(const Console &console, int row)
{
    netframe::Address address{};
    for (int octet = 1; octet <= 3; ++octet)
        address[size_t(octet - 1)] = quint8(octetValue(console.settings.IpPrefix[size_t(octet)]).value_or(0));
    if (row >= 1 && row <= TcpClientRows)
        address[3] = quint8(octetValue(console.settings.IpTable[size_t(row)][3]).value_or(0));
    return address;
}

// The payload is six bytes: the item number in the first and zeros after it.
void SendUploadRequest(Console &console, int student, int item)
{
    QByteArray payload(6, '\0');
    payload[0] = char(item);
    sendToStudent(console, student, false, Command::UploadRequest, payload);
}

// TcpUploadFileBusy is set whether or not the frame went out. It is what lets ReadFrameLink pass
// raw file-slot bytes to ReceiveTcpFileData.
void SendUploadStart(Console &console, int student)
{
    sendToStudent(console, student, false, Command::UploadStart);
    console.netbox.TcpUploadFileBusy = true;
}

// Clearing the flag makes ReadFrameLink discard further raw bytes on file slots.
void SendUploadCancel(Console &console, int student)
{
    sendToStudent(console, student, false, Command::UploadCancel);
    console.netbox.TcpUploadFileBusy = false;
}

// The host link's command comes first, then the frame to each online box, then a fixed wait.
void BeginTcpDownload(Console &console)
{
    NetTransferBeginCommand(console);
    sendToOnlineBoxes(console, Command::DownloadBegin);
    console.WaitMs(FramesWaitMs);
}

void EndTcpDownload(Console &console)
{
    NetTransferEndCommand(console);
    sendToOnlineBoxes(console, Command::DownloadEnd);
    console.WaitMs(FramesWaitMs);
}

// Student 0 means the teacher's box here. When downloadAnnounceFrame gives none, the function
// returns false with nothing sent and no wait.
bool SendDownloadAnnounce(Console &console, int student, const QString &path, const QString &name,
                          const QString &type, int item)
{
    const int row = boxRow(console, student, true);
    const std::optional<QByteArray> frame =
        netframe::downloadAnnounceFrame(RowAddress(console, row), item, GetFileSizeBytes(path), type.toLatin1(),
                                        console.codec.fromUnicode(name));
    if (!frame)
        return false;
    sendFrame(console, row, *frame);
    console.WaitMs(FramesWaitMs);
    return true;
}

// Student 0 means the teacher's box; the frame is followed by the fixed wait.
void SendDownloadStart(Console &console, int student)
{
    sendToStudent(console, student, true, Command::DownloadStart);
    console.WaitMs(FramesWaitMs);
}
