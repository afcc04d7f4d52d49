/*
 * Opens the default Qt audio output and input in the shared 11025 Hz mono Int16 format and wraps
 * them as block players and a block recorder. The recorder cuts the input stream into BlockBytes
 * blocks for blockRecorded. A player writes a block only when its sink has room for all of it.
 * Volumes go through an ALSA simple mixer that is opened and closed on each setVolume call.
 */
#include "sound_card_devices.h"

#include "voice_format.h"

#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

#include <alsa/asoundlib.h>

namespace kelvo {

namespace {

// Writes blocks in push mode into the QIODevice that QAudioSink::start returns.
class SinkPlayer : public BlockPlayer {
public:
    SinkPlayer(int index, std::unique_ptr<QAudioSink> sink) : index_(index), sink_(std::move(sink))
    {
        // Six blocks of 960 bytes gives 5760 bytes, set before start().
        sink_->setBufferSize(QueuedBlocks * BlockBytes);
        device_ = sink_->start();
    }
    ~SinkPlayer() override
    {
        // reset discards sound still queued, so destruction does not wait for playback.
        sink_->reset();
        if (dropped_ > 0)
            qInfo("Kelvo: player %d dropped %lld blocks that found it full", index_, dropped_);
    }
    // False when start gave no device or the sink already reports an error.
    bool isOpen() const { return device_ && sink_->error() == QAudio::NoError; }

    void play(const QByteArray &block) override
    {
        // A block is written whole or not at all; dropped blocks are only counted and logged when
        // the player is destroyed.
        if (sink_->bytesFree() < block.size()) {
            ++dropped_;
            return;
        }
        device_->write(block);
    }

private:
    int index_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice *device_ = nullptr;
    qint64 dropped_ = 0;
};

class SourceRecorder : public BlockRecorder {
public:
    explicit SourceRecorder(std::unique_ptr<QAudioSource> source) : source_(std::move(source))
    {
        // Six blocks of room absorb the host thread's delays.
        source_->setBufferSize(QueuedBlocks * BlockBytes);
    }
    ~SourceRecorder() override { source_->stop(); }

    void start() override
    {
        // A second start while recording is a no-op.
        if (device_)
            return;
        device_ = source_->start();
        if (device_)
            QObject::connect(device_, &QIODevice::readyRead, device_, [this] { readBlocks(); });
    }
    void stop() override
    {
        // Clearing pending_ keeps a partial block from one recording from being glued onto the
        // next.
        source_->stop();
        device_ = nullptr;
        pending_.clear();
    }

private:
    // 1500 pending bytes yield one 960-byte block and leave 540 bytes for the next read.
    void readBlocks()
    {
        // A readyRead delivered after stop finds device_ null and reads nothing.
        if (!device_)
            return;
        pending_.append(device_->readAll());
        while (pending_.size() >= BlockBytes) {
            const QByteArray block = pending_.left(BlockBytes);
            pending_.remove(0, BlockBytes);
            if (blockRecorded)
                blockRecorded(block);
        }
    }

    std::unique_ptr<QAudioSource> source_;
    QIODevice *device_ = nullptr;
    QByteArray pending_;
};

// An open handle on the default card's simple mixer, closed with it.
class MixerHandle {
public:
    // Any failing step closes the handle and leaves it null, which setVolume reports as
    // OpenFailed.
    MixerHandle()
    {
        if (snd_mixer_open(&handle_, 0) < 0) {
            handle_ = nullptr;
            return;
        }
        if (snd_mixer_attach(handle_, "default") < 0 || snd_mixer_selem_register(handle_, nullptr, nullptr) < 0
            || snd_mixer_load(handle_) < 0) {
            snd_mixer_close(handle_);
            handle_ = nullptr;
        }
    }
    ~MixerHandle()
    {
        if (handle_)
            snd_mixer_close(handle_);
    }
    // Not copyable, so the handle is closed exactly once.
    MixerHandle(const MixerHandle &) = delete;
    MixerHandle &operator=(const MixerHandle &) = delete;
    snd_mixer_t *get() const { return handle_; }

private:
    snd_mixer_t *handle_ = nullptr;
};

snd_mixer_elem_t *namedElement(snd_mixer_t *mixer, const char *name)
{
    snd_mixer_selem_id_t *id = nullptr;
    // The id is allocated on namedElement's stack and is valid only inside this function.
    snd_mixer_selem_id_alloca(&id);
    snd_mixer_selem_id_set_index(id, 0);
    snd_mixer_selem_id_set_name(id, name);
    return snd_mixer_find_selem(mixer, id);
}

snd_mixer_elem_t *firstCaptureElement(snd_mixer_t *mixer)
{
    // The microphone is the first element, in the mixer's order, that has any capture volume.
    for (snd_mixer_elem_t *e = snd_mixer_first_elem(mixer); e; e = snd_mixer_elem_next(e))
        if (snd_mixer_selem_has_capture_volume(e))
            return e;
    return nullptr;
}

long scaled(quint16 value, long low, long high)
{
    // Computed in 64 bits so that range × 65535 cannot overflow. With a range of 0 to 87, value
    // 32767 gives 87 × 32767 / 65535 = 43.
    return low + long((qint64(high) - low) * value / 65535);
}

} // namespace

MixerResult AlsaMixer::setVolume(MixerLine line, quint16 value)
{
    const MixerHandle mixer;
    if (!mixer.get())
        return MixerResult::OpenFailed;
    long low = 0, high = 0;
    if (line == MixerLine::Microphone) {
        snd_mixer_elem_t *element = firstCaptureElement(mixer.get());
        if (!element)
            return MixerResult::LineNotFound;
        snd_mixer_selem_get_capture_volume_range(element, &low, &high);
        // This path cannot return ControlNotFound, because the element was picked for having a
        // capture volume.
        return snd_mixer_selem_set_capture_volume_all(element, scaled(value, low, high)) < 0 ? MixerResult::SetFailed
                                                                                            : MixerResult::Done;
    }
    // Speakers maps to "Master"; any other playback line maps to "PCM".
    snd_mixer_elem_t *element = namedElement(mixer.get(), line == MixerLine::Speakers ? "Master" : "PCM");
    if (!element)
        return MixerResult::LineNotFound;
    if (!snd_mixer_selem_has_playback_volume(element))
        return MixerResult::ControlNotFound;
    snd_mixer_selem_get_playback_volume_range(element, &low, &high);
    return snd_mixer_selem_set_playback_volume_all(element, scaled(value, low, high)) < 0 ? MixerResult::SetFailed
                                                                                         : MixerResult::Done;
}

SoundCardDevices::SoundCardDevices()
{
    format_.setSampleRate(SampleRate);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Int16);
}

std::unique_ptr<BlockPlayer> SoundCardDevices::openPlayer(int index)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // There is no fallback format: an unsupported format or no default device means no player.
    // index is used only in the drop log.
    if (device.isNull() || !device.isFormatSupported(format_))
        return nullptr;
    auto player = std::make_unique<SinkPlayer>(index, std::make_unique<QAudioSink>(device, format_));
    if (!player->isOpen())
        return nullptr;
    return player;
}

std::unique_ptr<BlockRecorder> SoundCardDevices::openRecorder()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull() || !device.isFormatSupported(format_))
        return nullptr;
    // The source is not started here and is not checked for errors; a failed start leaves device_
    // null and records nothing.
    return std::make_unique<SourceRecorder>(std::make_unique<QAudioSource>(device, format_));
}

} // namespace kelvo
