/*
 * Plays a storage network box on top of a ScriptedNetBox. Arrivals on the command link are handled
 * in commandArrived, which walks every frame it has not yet read and answers by code. Arrivals on
 * the file link are handled in fileArrived, which adds the bytes to the latest download. An upload
 * is sent by sendChunks, which sends one chunk and schedules the next 20 ms later until the chunks
 * run out, the chunk limit is reached or a cancel comes. A one-second timer sends the heartbeat.
 */
#include "support/storage_net_box.h"

namespace {

// Takes the low four bytes, least significant first: 0x01020304 becomes 04 03 02 01, and any
// higher bytes are dropped.
QByteArray littleEndian(qint64 value)
{
    QByteArray bytes(4, '\0');
    for (int k = 0; k < 4; ++k)
        bytes[k] = char((quint64(value) >> (8 * k)) & 0xFF);
    return bytes;
}

} // namespace

StorageNetBox::StorageNetBox(std::unique_ptr<ScriptedNetBox> box, const Address &address)
    : box_(std::move(box)), address_(address)
{
    // Traffic already recorded before construction is skipped, so only later frames are answered.
    fileRead_ = box_->received(ScriptedNetBox::File).size();
    commandRead_ = box_->frames(ScriptedNetBox::Command).size();
    box_->onArrival([this](ScriptedNetBox::Link link) {
        if (link == ScriptedNetBox::Command)
            commandArrived();
        else
            fileArrived();
    });
    // The timer is a member, so the heartbeat stops when the box is destroyed.
    QObject::connect(&heartbeat_, &QTimer::timeout, [this] { box_->heartbeat(address_); });
    heartbeat_.start(1000);
}

void StorageNetBox::commandArrived()
{
    const QList<QByteArray> frames = box_->frames(ScriptedNetBox::Command);
    // commandRead_ indexes all frames received so far, so each frame is handled exactly once, even
    // when several arrive together.
    for (; commandRead_ < frames.size(); ++commandRead_) {
        const QByteArray &frame = frames[commandRead_];
        const quint8 code = quint8(frame[1]);
        codes << code;
        switch (code) {
        case 0x06: {
            // The item number in byte 10 is remembered for the 0x07 that starts its upload.
            requested_ = quint8(frame[10]);
            if (silentOnRequest)
                break;
            const auto found = items.find(requested_);
            // An unknown item is answered with size 0 and type 0; an announced size overrides the
            // byte count.
            const qint64 size = found == items.end()
                ? 0
                : found->second.announced.value_or(found->second.bytes.size());
            const quint8 type = found == items.end() ? 0 : found->second.type;
            // The answer's payload is two zero bytes, the four-byte little-endian size, then the
            // type byte.
            box_->send(ScriptedNetBox::Command,
                       BoxFrame(0x06, address_, QByteArray(2, '\0') + littleEndian(size) + char(type)));
            break;
        }
        case 0x07:
            ++uploadStarts;
            // A new upload clears an earlier cancel.
            cancelled_ = false;
            sendChunks(requested_, 0);
            break;
        case 0x08:
            ++cancels;
            cancelled_ = true;
            break;
        case 0x17: {
            downloads << Download{frame, {}, 0};
            qint64 size = 0;
            for (int k = 0; k < 4; ++k)
                size |= qint64(quint8(frame[12 + k])) << (8 * k);
            expected_ = size;
            break;
        }
        case 0x18:
            if (!silentOnReady)
                box_->send(ScriptedNetBox::Command, BoxFrame(0x18, address_));
            break;
        default:
            break;
        }
    }
}

void StorageNetBox::sendChunks(int item, int from)
{
    const auto found = items.find(item);
    // A cancel stops the chain at the next scheduled chunk.
    if (found == items.end() || cancelled_)
        return;
    const Item &stored = found->second;
    QList<int> chunks = stored.chunks;
    if (chunks.isEmpty())
        chunks << int(stored.bytes.size());
    // Sending stops after the last chunk, or at the chunk limit: with chunksSent 2, only chunks 0
    // and 1 go.
    if (from >= chunks.size() || (stored.chunksSent >= 0 && from >= stored.chunksSent))
        return;
    if (from > 0 && beforeChunk)
        beforeChunk(from);
    qsizetype offset = 0;
    // The offset is the sum of the earlier chunk sizes. With chunks {3, 5, 2} and from 2, the
    // offset is 8 and bytes 8 and 9 go.
    for (int i = 0; i < from; ++i)
        offset += chunks[i];
    box_->send(ScriptedNetBox::File, stored.bytes.mid(offset, chunks[from]));
    // Each chunk a separate arrival.
    QTimer::singleShot(20, &heartbeat_, [this, item, from] { sendChunks(item, from + 1); });
}

void StorageNetBox::fileArrived()
{
    const QByteArray fresh = box_->received(ScriptedNetBox::File).mid(fileRead_);
    // What was taken leaves the link's record, which would grow by every
    // file otherwise.
    box_->clear(ScriptedNetBox::File);
    fileRead_ = 0;
    // File bytes that arrive before any 0x17 are dropped.
    if (downloads.isEmpty())
        return;
    Download &download = downloads.last();
    if (keepDownloads)
        download.data += fresh;
    download.bytes += fresh.size();
    // Uses the size of the latest 0x17. With expected 10 and arrivals of 6 and then 4 bytes, 0x1A
    // goes after the second arrival; an empty arrival never sends it.
    if (download.bytes >= expected_ && !fresh.isEmpty())
        box_->send(ScriptedNetBox::Command, BoxFrame(0x1A, address_));
}
