/*
 * Provides test audio in place of the sound card. FileAudioDevices splits the KELVO_AUDIO text
 * into a kind, an argument and an output folder. Its recorder is a PacedRecorder that pulls blocks
 * from a tone or WAV source at real-time pace on a single-shot timer. Its players are
 * RecordingPlayers that write to one file per player index.
 */
#include "file_audio_devices.h"

#include "voice_format.h"

#include <QDir>
#include <QFile>

namespace kelvo {

PacedRecorder::PacedRecorder(std::unique_ptr<BlockSource> source) : source_(std::move(source))
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PacedRecorder::catchUp);
}

void PacedRecorder::start()
{
    if (running_)
        return;
    running_ = true;
    blocksDue_ = 0;
    // Pacing is measured against this clock rather than counted by timer ticks, so a late timer
    // does not slow the block rate.
    clock_.start();
    // The first block is done one block's time after the start, as a
    // microphone's would be.
    timer_.start(int(BlockMicroseconds / 1000));
}

void PacedRecorder::stop()
{
    running_ = false;
    timer_.stop();
}

void PacedRecorder::recordOneBlock()
{
    const QByteArray block = source_->nextBlock();
    if (blockRecorded)
        blockRecorded(block);
}

void PacedRecorder::catchUp()
{
    const qint64 elapsed = clock_.nsecsElapsed() / 1000;
    // Emits every block whose end has passed. At 130 ms with none due yet, the blocks ending at
    // 43.5 and 87 ms go out, and the one ending at 130.5 ms waits. running_ is rechecked because
    // the callback may stop the recorder.
    while (running_ && (blocksDue_ + 1) * BlockMicroseconds <= elapsed) {
        ++blocksDue_;
        recordOneBlock();
    }
    if (!running_)
        return;
    // Rounded up: a timer due in less than a millisecond would spin.
    const qint64 next = (blocksDue_ + 1) * BlockMicroseconds - clock_.nsecsElapsed() / 1000;
    timer_.start(int(qMax<qint64>(0, (next + 999) / 1000)));
}

void RecordingPlayer::play(const QByteArray &block)
{
    if (!file_)
        return;
    file_->write(block);
    file_->flush();
}

FileAudioDevices::FileAudioDevices(const QString &setting)
{
    const QStringList parts = setting.split(QLatin1Char(':'));
    kind_ = parts.value(0);
    argument_ = parts.value(1);
    outputFolder_ = parts.value(2);
}

std::unique_ptr<BlockPlayer> FileAudioDevices::openPlayer(int index)
{
    // With no output folder, the player drops every block rather than failing.
    if (outputFolder_.isEmpty())
        return std::make_unique<RecordingPlayer>(nullptr);
    auto file = std::make_unique<QFile>(QDir(outputFolder_).filePath(QStringLiteral("player%1.pcm").arg(index)));
    // A folder that cannot be made, or a file that cannot be opened, gives a null player.
    if (!QDir().mkpath(outputFolder_) || !file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return nullptr;
    return std::make_unique<RecordingPlayer>(std::move(file));
}

std::unique_ptr<BlockRecorder> FileAudioDevices::openRecorder()
{
    std::unique_ptr<BlockSource> source;
    if (kind_ == QLatin1String("tone")) {
        bool ok = false;
        const double hertz = argument_.toDouble(&ok);
        if (ok && hertz > 0)
            source = std::make_unique<ToneSource>(hertz);
    } else if (kind_ == QLatin1String("file")) {
        source = WavSource::open(argument_);
    }
    if (!source)
        return nullptr;
    return std::make_unique<PacedRecorder>(std::move(source));
}

} // namespace kelvo
