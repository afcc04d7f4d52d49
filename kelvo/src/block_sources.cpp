#include "block_sources.h"

#include "voice_format.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace kelvo {

namespace {

constexpr double ToneAmplitude = 8000.0;

// The "fmt " chunk of the voice format: PCM, one channel, 11025 Hz, 22050
// bytes a second, 2-byte frames of 16 bits.
struct FormatChunk {
    quint16 tag, channels;
    quint32 rate, byteRate;
    quint16 align, bits;
};
constexpr FormatChunk VoiceFormat{1, 1, SampleRate, SampleRate * 2, 2, 16};

quint32 le32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}
quint16 le16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

} // namespace

QByteArray ToneSource::nextBlock()
{
    QByteArray block(BlockBytes, Qt::Uninitialized);
    for (int k = 0; k < BlockSamples; ++k, ++sample_) {
        const double value = ToneAmplitude * std::sin(2 * std::numbers::pi * hertz_ * double(sample_) / SampleRate);
        qToLittleEndian(qint16(std::lround(value)), block.data() + 2 * k);
    }
    return block;
}

QByteArray ReadVoiceWav(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return {};
    // The chunks are read through the buffer's own pointer: through
    // constData() the compiler also sees the shared empty array an empty
    // QByteArray points to, and takes each read for one past its end.
    const char *const bytes = QByteArrayView(file).data();
    bool formatOk = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = le32(bytes + at + 4);
        const qsizetype body = at + 8;
        if (size > file.size() - body)
            return {};
        const char *p = bytes + body;
        if (id == "fmt " && size >= 16) {
            formatOk = le16(p) == VoiceFormat.tag && le16(p + 2) == VoiceFormat.channels
                       && le32(p + 4) == VoiceFormat.rate && le32(p + 8) == VoiceFormat.byteRate
                       && le16(p + 12) == VoiceFormat.align && le16(p + 14) == VoiceFormat.bits;
        } else if (id == "data") {
            return formatOk ? file.mid(body, size & ~qsizetype(1)) : QByteArray();
        }
        at = body + size + (size & 1);
    }
    return {};
}

std::unique_ptr<WavSource> WavSource::open(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray samples = ReadVoiceWav(file.readAll());
    if (samples.isEmpty())
        return nullptr;
    return std::unique_ptr<WavSource>(new WavSource(std::move(samples)));
}

QByteArray WavSource::nextBlock()
{
    QByteArray block;
    block.reserve(BlockBytes);
    while (block.size() < BlockBytes) {
        const qsizetype take = qMin<qsizetype>(BlockBytes - block.size(), samples_.size() - position_);
        block.append(samples_.constData() + position_, take);
        position_ = (position_ + take) % samples_.size();
    }
    return block;
}

} // namespace kelvo
