#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace kelvo {

// Where a recorder without a microphone takes its blocks from.
class BlockSource {
public:
    virtual ~BlockSource() = default;
    virtual QByteArray nextBlock() = 0;
};

// A sine tone, continuous from block to block.
class ToneSource : public BlockSource {
public:
    explicit ToneSource(double hertz) : hertz_(hertz) {}
    QByteArray nextBlock() override;

private:
    double hertz_;
    qint64 sample_ = 0;
};

// The sound of a WAV file of the voice format (11025 Hz, 16-bit, mono),
// played in a loop; a last part shorter than a block is filled with the
// file's start.
class WavSource : public BlockSource {
public:
    // Null when the file cannot be read or holds another format.
    static std::unique_ptr<WavSource> open(const QString &path);
    QByteArray nextBlock() override;
    const QByteArray &samples() const { return samples_; }

private:
    explicit WavSource(QByteArray samples) : samples_(std::move(samples)) {}
    QByteArray samples_;
    qsizetype position_ = 0;
};

// The PCM bytes of a WAV file of the voice format; empty when it is not one.
QByteArray ReadVoiceWav(const QByteArray &file);

} // namespace kelvo
