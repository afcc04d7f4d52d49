/*
 * Plays one decoded sound file through a playback opened on the audio devices, and keeps the
 * position as a byte offset into the PCM. play() seeks the file to that offset and starts a
 * playback that reads from it. While it plays, positionBytes() adds the playback's reported time
 * to the byte it started from. stop() and isStopped() fold that live position back into
 * positionBytes_ before dropping the playback, so the position outlives each playback.
 */
#include "platform/media_player.h"

#include "platform/audio_devices.h"
#include "platform/pcm_file.h"

namespace {

class DecodedMediaPlayer : public MediaPlayer {
public:
    explicit DecodedMediaPlayer(std::shared_ptr<AudioDevices> devices) : devices_(std::move(devices)) {}

    bool load(const QString &path) override
    {
        stop();
        file_ = OpenPcmFile(path);
        positionBytes_ = 0;
        return file_ != nullptr;
    }
    double lengthSeconds() const override { return file_ ? file_->lengthMs() / 1000.0 : 0.0; }
    double positionSeconds() override { return file_ ? file_->format().msForBytes(positionBytes()) / 1000.0 : 0.0; }
    void seek(double seconds) override
    {
        if (!file_)
            return;
        // A paused playback does not count as playing, and stop() drops it, so a seek made while
        // paused leaves the player stopped at the new position.
        const bool playing = playback_ && !paused_;
        stop();
        positionBytes_ = std::clamp<qint64>(file_->format().bytesForMs(qint64(seconds * 1000)), 0, file_->size());
        if (playing)
            play();
    }
    bool play() override
    {
        if (!file_)
            return false;
        if (playback_ && paused_) {
            playback_->resume();
            paused_ = false;
            return true;
        }
        stop();
        if (!file_->seek(positionBytes_))
            return false;
        playback_ = devices_->openPlayback(file_->format());
        if (!playback_ || !playback_->start(*file_)) {
            playback_.reset();
            return false;
        }
        playFrom_ = positionBytes_;
        return true;
    }
    void pause() override
    {
        if (!playback_ || paused_)
            return;
        playback_->suspend();
        paused_ = true;
    }
    void stop() override
    {
        if (!playback_)
            return;
        positionBytes_ = positionBytes();
        playback_->stop();
        playback_.reset();
        paused_ = false;
    }
    bool isStopped() override
    {
        if (playback_ && !paused_ && playback_->finished()) {
            positionBytes_ = positionBytes();
            playback_.reset();
        }
        return !playback_;
    }

private:
    qint64 positionBytes()
    {
        if (!playback_)
            return positionBytes_;
        // Capped at the file's size, so a playback whose reported time runs past the last byte
        // still gives the end of the file as its position.
        return std::min(file_->size(), playFrom_ + file_->format().bytesForUs(playback_->playedUs()));
    }

    std::shared_ptr<AudioDevices> devices_;
    std::unique_ptr<PcmFile> file_;
    std::unique_ptr<AudioPlayback> playback_;
    qint64 positionBytes_ = 0;
    qint64 playFrom_ = 0;
    bool paused_ = false;
};

} // namespace

std::unique_ptr<MediaPlayer> MakeMediaPlayer(std::shared_ptr<AudioDevices> devices)
{
    return std::make_unique<DecodedMediaPlayer>(std::move(devices));
}
