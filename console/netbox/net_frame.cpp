/*
 * Parses and builds the frames of the type-6 network boxes, with no state kept between calls.
 * findFrame locates the first complete frame in a receive buffer, and readFrame copies its header
 * fields and payload out. writeFrame assembles a console frame from a CommandTable row. helloFrame
 * and downloadAnnounceFrame look up their row with commandRow and hand their payload and trailer
 * to writeFrame.
 */
#include "netbox/net_frame.h"

#include <algorithm>

namespace netframe {

namespace {

// These values are written as the single trailer byte after the 0x17 payload.
enum class FileType : quint8 { Mp3 = 1, Wav = 2, Bin = 3 };

struct FileTypeCode {
    const char *text;
    FileType type;
};

constexpr std::array<FileTypeCode, 3> FileTypes{{
    {"MP3", FileType::Mp3},
    {"WAV", FileType::Wav},
    {"BIN", FileType::Bin},
}};

// A position outside the array reads as 0, so a short payload or name gives zero bytes instead of
// reading past its end.
quint8 byteAt(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at < bytes.size() ? quint8(bytes[at]) : 0;
}

} // namespace

const CommandRow &commandRow(Command command)
{
    // Each Command enumerator has exactly one row in CommandTable, so the search never reaches the
    // end.
    return *std::find_if(CommandTable.begin(), CommandTable.end(),
                         [command](const CommandRow &row) { return row.command == command; });
}

const CommandRow *receivedCommand(LinkKind link, quint8 code)
{
    const auto row = std::find_if(CommandTable.begin(), CommandTable.end(), [&](const CommandRow &r) {
        // Console rows are skipped because codes 0x01, 0x06, 0x18 and 0x20 also appear as codes a
        // box sends.
        return !r.sent && r.link == link && r.code == code;
    });
    return row == CommandTable.end() ? nullptr : &*row;
}

std::optional<Span> findFrame(const QByteArray &buffer)
{
    const qsizetype count = buffer.size();
    std::optional<qsizetype> start;
    for (qsizetype i = 0; i < count; ++i) {
        const char byte = buffer[i];
        // The check i + 9 < count guarantees the length byte at i + 9 exists before the end test
        // reads it.
        if (byte == StartByte && i + HeaderBytes - 1 < count && buffer[i + 2] == HashByte
            && buffer[i + 8] == HashByte) {
            start = i;
        } else if (byte == EndByte && start && i == *start + HeaderBytes + byteAt(buffer, *start + 9)) {
            return Span{*start, i};
        }
    }
    return std::nullopt;
}

Frame readFrame(const QByteArray &buffer, Span span)
{
    Frame frame;
    frame.code = byteAt(buffer, span.start + 1);
    frame.sender = byteAt(buffer, span.start + 3);
    for (int k = 0; k < 4; ++k)
        frame.address[size_t(k)] = byteAt(buffer, span.start + 4 + k);
    frame.payload = buffer.mid(span.start + HeaderBytes, span.end - span.start - HeaderBytes);
    return frame;
}

QByteArray writeFrame(const CommandRow &row, Address address, const QByteArray &payload, const QByteArray &trailer)
{
    QByteArray frame;
    frame.reserve(HeaderBytes + row.length + trailer.size() + 1);
    frame += StartByte;
    frame += char(row.code);
    frame += HashByte;
    frame += char(row.sender);
    for (quint8 octet : address)
        frame += char(octet);
    frame += HashByte;
    frame += char(row.length);
    QByteArray body = payload.left(row.length);
    // A payload shorter than the row's length is padded with zeros; a longer one was already cut
    // by left().
    body.append(row.length - body.size(), '\0');
    frame += body;
    frame += trailer;
    frame += EndByte;
    return frame;
}

QByteArray helloFrame(Command hello, int slot)
{
    return writeFrame(commandRow(hello), Address{}, QByteArray(1, char(slot)));
}

std::optional<QByteArray> downloadAnnounceFrame(Address address, int item, qint64 size, const QByteArray &type,
                                                const QByteArray &ansiName)
{
    const QByteArray upper = type.trimmed().toUpper();
    const auto known = std::find_if(FileTypes.begin(), FileTypes.end(),
                                    [&](const FileTypeCode &code) { return upper == code.text; });
    if (known == FileTypes.end())
        return std::nullopt;
    const quint32 low = quint32(size);
    QByteArray payload(6, '\0');
    payload[0] = char(item);
    if (known->type == FileType::Bin) {
        // Otherwise payload[1] stays 0.
        payload[0] = char(byteAt(ansiName, ansiName.size() - 1));
        payload[1] = char(byteAt(ansiName, ansiName.size() - 2));
    }
    for (int k = 0; k < 4; ++k)
        payload[2 + k] = char((low >> (8 * k)) & 0xFF);
    return writeFrame(commandRow(Command::DownloadAnnounce), address, payload, QByteArray(1, char(known->type)));
}

UploadReply readUploadReply(const Frame &frame)
{
    UploadReply reply;
    quint32 size = 0;
    for (int k = 0; k < 4; ++k)
        size |= quint32(byteAt(frame.payload, 2 + k)) << (8 * k);
    reply.size = qint32(size);
    reply.type = byteAt(frame.payload, 6);
    return reply;
}

} // namespace netframe
