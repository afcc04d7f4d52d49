/*
 * Fake capture and playback devices whose progress is timed by RunTime on the console's clock.
 * Capture writes the tone from ToneBytes into its sink lazily, each time capturedBytes is asked,
 * for the frames due by elapsed time. Playback reads and discards its source in the same way, each
 * time playedUs is asked. UseFakeSound puts both devices, and a recording MCI layer, into a
 * console. The WriteTone helpers store the same tone as wave or MP3 files.
 */
#include "support/fake_audio_devices.h"

#include "core/console.h"
#include "core/runtime_state.h"
#include "platform/clock.h"
#include "platform/mp3_encoder.h"
#include "platform/wave_audio_mci.h"
#include "platform/wave_file.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {

// Milliseconds a device has run on the clock, pauses left out.
class RunTime {
public:
    explicit RunTime(Clock &clock) : clock_(clock) {}
    void start()
    {
        ran_ = 0;
        since_ = clock_.tickCount();
        running_ = true;
    }
    void suspend()
    {
        // The run so far is frozen into ran_ before running_ drops, so ms() returns it unchanged
        // until resume.
        ran_ = ms();
        running_ = false;
    }
    void resume()
    {
        // Without this guard, a resume while running would move since_ forward and drop the time
        // run since the last start or resume.
        if (running_)
            return;
        since_ = clock_.tickCount();
        running_ = true;
    }
    // Example: start at tick 1000, suspend at 1300 (ran_ 300), resume at 2000; at tick 2100 ms()
    // gives 300 + 100 = 400.
    qint64 ms() const { return running_ ? ran_ + clock_.tickCount() - since_ : ran_; }

private:
    Clock &clock_;
    qint64 ran_ = 0;
    qint64 since_ = 0;
    bool running_ = false;
};

class ToneCapture : public AudioCapture {
public:
    ToneCapture(Clock &clock, const PcmFormat &format, int hz) : time_(clock), format_(format), hz_(hz) {}

    bool start(QIODevice &sink) override
    {
        sink_ = &sink;
        frames_ = 0;
        time_.start();
        return true;
    }
    void suspend() override
    {
        // The tone due up to the pause is written before time stops, so the sink holds everything
        // captured until then.
        capturedBytes();
        time_.suspend();
    }
    void resume() override { time_.resume(); }
    void stop() override
    {
        capturedBytes();
        time_.suspend();
    }
    qint64 capturedBytes() override
    {
        if (!sink_)
            return 0;
        // Frames due by elapsed time: 250 ms at 8000 Hz gives 2000. Only frames not yet written
        // are produced, starting at frames_, so the sine continues without a jump.
        const qint64 due = time_.ms() * format_.sampleRate / 1000;
        if (due > frames_) {
            sink_->write(ToneBytes(format_, hz_, frames_, due - frames_));
            frames_ = due;
        }
        return frames_ * format_.blockAlign();
    }

private:
    RunTime time_;
    PcmFormat format_;
    int hz_;
    QIODevice *sink_ = nullptr;
    qint64 frames_ = 0;
};

class ClockedPlayback : public AudioPlayback {
public:
    ClockedPlayback(Clock &clock, const PcmFormat &format) : time_(clock), format_(format) {}

    bool start(QIODevice &source) override
    {
        source_ = &source;
        consumed_ = 0;
        ended_ = false;
        time_.start();
        return true;
    }
    void suspend() override
    {
        playedUs();
        time_.suspend();
    }
    void resume() override { time_.resume(); }
    void stop() override
    {
        playedUs();
        time_.suspend();
    }
    qint64 playedUs() override
    {
        if (source_ && !ended_) {
            // bytesForMs gives the bytes due by elapsed time; consumed_ grows by what read
            // returns, which can be less near the end of the source.
            const qint64 due = format_.bytesForMs(time_.ms());
            if (due > consumed_) {
                consumed_ += source_->read(due - consumed_).size();
                ended_ = source_->atEnd();
            }
        }
        // Example: 88200 bytes consumed at 176400 bytes per second gives 500000 us.
        return consumed_ * 1000000 / format_.bytesPerSecond();
    }
    bool finished() override
    {
        playedUs();
        return ended_;
    }

private:
    RunTime time_;
    PcmFormat format_;
    QIODevice *source_ = nullptr;
    qint64 consumed_ = 0;
    bool ended_ = false;
};

} // namespace

std::unique_ptr<AudioCapture> FakeAudioDevices::openCapture(const PcmFormat &format)
{
    if (!inputPresent || !format.isValid())
        return nullptr;
    captureFormats.push_back(format);
    return std::make_unique<ToneCapture>(clock_, format, toneHz);
}

std::unique_ptr<AudioPlayback> FakeAudioDevices::openPlayback(const PcmFormat &format)
{
    if (!outputPresent || !format.isValid())
        return nullptr;
    playbackFormats.push_back(format);
    return std::make_unique<ClockedPlayback>(clock_, format);
}

QByteArray ToneBytes(const PcmFormat &format, int hz, qint64 first, qint64 count)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(count * format.blockAlign()));
    for (qint64 frame = first; frame < first + count; ++frame) {
        // The amplitude is half of full scale. The phase comes from the absolute frame number, so
        // consecutive calls join into one continuous wave.
        const double level = 0.5 * std::sin(2 * std::numbers::pi * hz * double(frame) / format.sampleRate);
        for (int channel = 0; channel < format.channels; ++channel) {
            if (format.bitsPerSample == 8) {
                // 8-bit samples are unsigned and centred on 128; any other depth is written as
                // signed 16-bit little-endian. Every channel gets the same value.
                bytes.append(char(quint8(128 + std::lround(level * 127))));
            } else {
                char sample[2];
                qToLittleEndian(qint16(std::lround(level * 32767)), sample);
                bytes.append(sample, 2);
            }
        }
    }
    return bytes;
}

bool WriteToneWave(const QString &path, const PcmFormat &format, qint64 frames)
{
    const QByteArray data = ToneBytes(format, 440, 0, frames);
    QFile file(path);
    // True only when the file opens and the header and data are written in full.
    return file.open(QIODevice::WriteOnly)
           && file.write(EncodeWaveHeader(CanonicalWaveHeader(format, qint32(data.size()))) + data)
                  == WaveHeaderBytes + data.size();
}

FakeSound UseFakeSound(Console &console)
{
    FakeSound sound;
    sound.devices = std::make_shared<FakeAudioDevices>(console.clock());
    sound.mci = std::make_shared<RecordingMci>(std::make_shared<WaveAudioMci>(sound.devices));
    console.runtime.audio = sound.devices;
    console.runtime.mci = sound.mci;
    return sound;
}

bool WriteToneMp3(const QString &path, const PcmFormat &format, qint64 frames, int bitRate)
{
    const std::unique_ptr<Mp3Encoder> encoder = Mp3Encoder::create(format, bitRate);
    if (!encoder)
        return false;
    QByteArray bytes = encoder->encode(ToneBytes(format, 440, 0, frames));
    bytes += encoder->flush();
    const QByteArray tag = encoder->tagFrame();
    // The encoder's tag frame overwrites as many bytes at the start of the stream as the tag has.
    bytes.replace(0, tag.size(), tag);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
