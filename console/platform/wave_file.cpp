#include "platform/wave_file.h"

#include <QFile>
#include <QtEndian>

namespace {

void putId(QByteArray &out, const QByteArray &id)
{
    out.append(id.left(4).leftJustified(4, '\0'));
}

template <typename T>
void putLe(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

template <typename T>
T getLe(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

WaveHeader CanonicalWaveHeader(const PcmFormat &format, qint32 dataSize)
{
    WaveHeader h;
    h.RiffSize = 36 + dataSize;
    h.Channels = qint16(format.channels);
    h.SamplesPerSec = format.sampleRate;
    h.BytesPerSec = format.sampleRate * format.bitsPerSample * format.channels / 8;
    h.BlockAlign = qint16(format.channels * format.bitsPerSample / 8);
    h.BitsPerSample = qint16(format.bitsPerSample);
    h.DataSize = dataSize;
    return h;
}

QByteArray EncodeWaveHeader(const WaveHeader &h)
{
    QByteArray out;
    out.reserve(WaveHeaderBytes);
    putId(out, h.RiffId);
    putLe(out, h.RiffSize);
    putId(out, h.FormType);
    putId(out, h.FormatId);
    putLe(out, h.FormatSize);
    putLe(out, h.FormatTag);
    putLe(out, h.Channels);
    putLe(out, h.SamplesPerSec);
    putLe(out, h.BytesPerSec);
    putLe(out, h.BlockAlign);
    putLe(out, h.BitsPerSample);
    putId(out, h.DataId);
    putLe(out, h.DataSize);
    return out;
}

WaveHeader DecodeWaveHeader(const QByteArray &bytes)
{
    const QByteArray b = bytes.left(WaveHeaderBytes).leftJustified(WaveHeaderBytes, '\0');
    WaveHeader h;
    h.RiffId = b.mid(0, 4);
    h.RiffSize = getLe<qint32>(b, 4);
    h.FormType = b.mid(8, 4);
    h.FormatId = b.mid(12, 4);
    h.FormatSize = getLe<qint32>(b, 16);
    h.FormatTag = getLe<qint16>(b, 20);
    h.Channels = getLe<qint16>(b, 22);
    h.SamplesPerSec = getLe<qint32>(b, 24);
    h.BytesPerSec = getLe<qint32>(b, 28);
    h.BlockAlign = getLe<qint16>(b, 32);
    h.BitsPerSample = getLe<qint16>(b, 34);
    h.DataId = b.mid(36, 4);
    h.DataSize = getLe<qint32>(b, 40);
    return h;
}

std::optional<qint32> ReadLe32(const QByteArray &bytes, qsizetype offset)
{
    if (offset < 0 || offset + 4 > bytes.size())
        return std::nullopt;
    return getLe<qint32>(bytes, int(offset));
}

std::optional<WaveData> LocateWaveData(QIODevice &file)
{
    if (!file.seek(0))
        return std::nullopt;
    const QByteArray riff = file.read(12);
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
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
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
            if (!format)
                return std::nullopt;
            WaveData data;
            data.format = *format;
            data.offset = body;
            data.size = std::min<qint64>(size, end - body);
            data.size -= data.size % format->blockAlign();
            return data;
        }
        // Chunks are padded to an even length.
        at = body + qint64(size) + (size & 1);
    }
    return std::nullopt;
}

std::optional<WaveData> LocateWaveData(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return LocateWaveData(file);
}
