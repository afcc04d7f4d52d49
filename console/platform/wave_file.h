#pragma once

#include "platform/audio_devices.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

class QIODevice;

// The canonical 44-byte header of a PCM wave file: thirteen fields,
// little-endian, no padding, each id four single-byte characters.
//   0 "RIFF"   4 RIFF size   8 "WAVE"   12 "fmt "   16 format size (16)
//  20 format tag (1 PCM)   22 channels   24 samples per second
//  28 bytes per second   32 block align   34 bits per sample
//  36 "data"   40 data size
inline constexpr int WaveHeaderBytes = 44;

struct WaveHeader {
    QByteArray RiffId = "RIFF";
    qint32 RiffSize = 36;
    QByteArray FormType = "WAVE";
    QByteArray FormatId = "fmt ";
    qint32 FormatSize = 16;
    qint16 FormatTag = 1;
    qint16 Channels = 0;
    qint32 SamplesPerSec = 0;
    qint32 BytesPerSec = 0;
    qint16 BlockAlign = 0;
    qint16 BitsPerSample = 0;
    QByteArray DataId = "data";
    qint32 DataSize = 0;
};

// The header of a PCM file of that format and data size (RIFF size 36 plus
// the data).
WaveHeader CanonicalWaveHeader(const PcmFormat &format, qint32 dataSize);
// Exactly 44 bytes.
QByteArray EncodeWaveHeader(const WaveHeader &header);
// From the first 44 bytes; missing bytes read as zero.
WaveHeader DecodeWaveHeader(const QByteArray &bytes);
// A little-endian 32-bit value at offset, or nothing when the bytes end
// before it.
std::optional<qint32> ReadLe32(const QByteArray &bytes, qsizetype offset);

// Where the samples of a wave file lie, found by walking its chunks (a
// "fact" or "LIST" chunk may come first). Only PCM with 8 or 16 bits and
// one or two channels is offered; the data size is cut to the file.
struct WaveData {
    PcmFormat format;
    qint64 offset = 0;
    qint64 size = 0;
};
std::optional<WaveData> LocateWaveData(QIODevice &file);
std::optional<WaveData> LocateWaveData(const QString &path);
