/*
 * Encodes and decodes the canonical 44-byte PCM header through three tables that pair each offset
 * with a WaveHeader member pointer, so both directions walk the same layout. LocateWaveData
 * instead walks the RIFF chunks of a real file, learning the format from its fmt chunk and
 * returning where the data chunk lies.
 */
#include "platform/wave_file.h"

#include <QFile>
#include <QtEndian>

namespace {

// The header's fields by kind, at their offsets.
struct IdField {
    int offset;
    QByteArray WaveHeader::*field;
};
struct Int32Field {
    int offset;
    qint32 WaveHeader::*field;
};
struct Int16Field {
    int offset;
    qint16 WaveHeader::*field;
};
// Together the tables cover all thirteen fields, each offset once, matching the layout in the
// header's comment.
constexpr IdField Ids[] = {
    {0, &WaveHeader::RiffId}, {8, &WaveHeader::FormType}, {12, &WaveHeader::FormatId}, {36, &WaveHeader::DataId}};
constexpr Int32Field Int32s[] = {{4, &WaveHeader::RiffSize},       {16, &WaveHeader::FormatSize},
                             {24, &WaveHeader::SamplesPerSec}, {28, &WaveHeader::BytesPerSec},
                             {40, &WaveHeader::DataSize}};
constexpr Int16Field Int16s[] = {{20, &WaveHeader::FormatTag},
                             {22, &WaveHeader::Channels},
                             {32, &WaveHeader::BlockAlign},
                             {34, &WaveHeader::BitsPerSample}};

// Read through the buffer's own pointer: through constData() the compiler
// also sees the shared empty array an empty QByteArray points to, and takes
// the read for one past its end. Callers check the size first.
template <typename T>
T getLe(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<T>(QByteArrayView(bytes).data() + offset);
}

} // namespace

WaveHeader CanonicalWaveHeader(const PcmFormat &format, qint32 dataSize)
{
    WaveHeader h;
    // 36 is the header's 44 bytes less the 8 bytes of the RIFF id and this size field.
    h.RiffSize = 36 + dataSize;
    h.Channels = qint16(format.channels);
    h.SamplesPerSec = format.sampleRate;
    // For example, 22050 Hz, 16 bits and 2 channels give 88200 bytes per second and a block align
    // of 4.
    h.BytesPerSec = format.sampleRate * format.bitsPerSample * format.channels / 8;
    h.BlockAlign = qint16(format.channels * format.bitsPerSample / 8);
    h.BitsPerSample = qint16(format.bitsPerSample);
    h.DataSize = dataSize;
    return h;
}

QByteArray EncodeWaveHeader(const WaveHeader &h)
{
    QByteArray out(WaveHeaderBytes, '\0');
    for (const IdField &f : Ids)
        out.replace(f.offset, 4, (h.*f.field).left(4).leftJustified(4, '\0'));
    for (const Int32Field &f : Int32s)
        qToLittleEndian(h.*f.field, out.data() + f.offset);
    for (const Int16Field &f : Int16s)
        qToLittleEndian(h.*f.field, out.data() + f.offset);
    return out;
}

WaveHeader DecodeWaveHeader(const QByteArray &bytes)
{
    // Padding to 44 lets short input decode with zeros instead of reading past its end.
    const QByteArray b = bytes.left(WaveHeaderBytes).leftJustified(WaveHeaderBytes, '\0');
    WaveHeader h;
    for (const IdField &f : Ids)
        h.*f.field = b.mid(f.offset, 4);
    for (const Int32Field &f : Int32s)
        h.*f.field = getLe<qint32>(b, f.offset);
    for (const Int16Field &f : Int16s)
        h.*f.field = getLe<qint16>(b, f.offset);
    return h;
}

std::optional<qint32> ReadLe32(const QByteArray &bytes, qsizetype offset)
{
    // Rejects a read that would run past the end: offset 8 in 10 bytes gives nothing.
    if (offset < 0 || offset + 4 > bytes.size())
        return std::nullopt;
    return getLe<qint32>(bytes, int(offset));
}

std::optional<WaveData> LocateWaveData(QIODevice &file)
{
    if (!file.seek(0))
        return std::nullopt;
    const QByteArray riff = file.read(12);
    // Chunks are walked only after the 12-byte RIFF/WAVE preamble.
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<PcmFormat> format;
    qint64 at = 12;
    const qint64 end = file.size();
    while (at + 8 <= end) {
        if (!file.seek(at))
            return std::nullopt;
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return std::nullopt;
        const QByteArray id = chunk.left(4);
        // Read unsigned, so sizes above 2 GiB stay positive.
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            // Reads the first 16 bytes of the fmt body; a longer fmt chunk has its remaining bytes
            // skipped by the chunk step. Only format tag 1, PCM, is accepted.
            const QByteArray fmt = file.read(16);
            if (fmt.size() < 16 || getLe<qint16>(fmt, 0) != 1)
                return std::nullopt;
            PcmFormat f;
            f.channels = getLe<qint16>(fmt, 2);
            f.sampleRate = getLe<qint32>(fmt, 4);
            f.bitsPerSample = getLe<qint16>(fmt, 14);
            if (!f.isValid())
                return std::nullopt;
            format = f;
        } else if (id == "data") {
            // A data chunk that comes before any fmt chunk makes the file unusable.
            if (!format)
                return std::nullopt;
            WaveData data;
            data.format = *format;
            data.offset = body;
            // The size is cut to what the file holds, then to whole blocks: a 1000-byte claim with
            // 998 bytes present and a block align of 4 keeps 996.
            data.size = std::min<qint64>(size, end - body);
            data.size -= data.size % format->blockAlign();
            return data;
        }
        // Chunks are padded to an even length.
        at = body + qint64(size) + (size & 1);
    }
    // Running out of chunks without finding data yields nothing.
    return std::nullopt;
}

std::optional<WaveData> LocateWaveData(const QString &path)
{
    // Opened read-only; the file closes when the function returns.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return LocateWaveData(file);
}
