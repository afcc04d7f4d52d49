// The PC's sound card through Qt Multimedia: capture and playback in pull
// mode, our devices on the other side.
#include "platform/audio_devices.h"

#include "platform/mp3_encoder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>

namespace {

QAudioFormat qtFormat(const PcmFormat &format)
{
    QAudioFormat qt;
    qt.setSampleRate(format.sampleRate);
    qt.setChannelCount(format.channels);
    // Eight bits maps to unsigned bytes; any other width maps to signed 16-bit samples.
    qt.setSampleFormat(format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return qt;
}

// Passes the captured bytes on to the sink and counts them; the sink may
// be emptied and rewound by its owner meanwhile.
class CountingWriter : public QIODevice {
public:
    // Unbuffered, so each write the source makes reaches writeData at once and the count stays
    // current.
    explicit CountingWriter(QIODevice &sink) : sink_(sink) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    qint64 counted() const { return counted_; }

protected:
    // Write-only: a read always fails.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = sink_.write(data, length);
        // Only bytes the sink took are counted; a failed write (-1) leaves the count unchanged.
        if (written > 0)
            counted_ += written;
        return written;
    }

private:
    QIODevice &sink_;
    qint64 counted_ = 0;
};

class QtCapture : public AudioCapture {
public:
    QtCapture(const QAudioDevice &device, const QAudioFormat &format) : source_(device, format) {}

    bool start(QIODevice &sink) override
    {
        // Each start makes a new writer, so capturedBytes starts again from zero.
        writer_ = std::make_unique<CountingWriter>(sink);
        source_.start(writer_.get());
        // True only when the source took the writer without error and did not stop at once.
        return source_.error() == QAudio::NoError && source_.state() != QAudio::StoppedState;
    }
    void suspend() override { source_.suspend(); }
    void resume() override { source_.resume(); }
    void stop() override { source_.stop(); }
    // Zero before the first start.
    qint64 capturedBytes() override { return writer_ ? writer_->counted() : 0; }

private:
    QAudioSource source_;
    std::unique_ptr<CountingWriter> writer_;
};

class QtPlayback : public AudioPlayback {
public:
    QtPlayback(const QAudioDevice &device, const QAudioFormat &format) : sink_(device, format) {}

    bool start(QIODevice &source) override
    {
        // Kept for finished(), which asks whether this source has run dry.
        source_ = &source;
        sink_.start(&source);
        return sink_.error() == QAudio::NoError && sink_.state() != QAudio::StoppedState;
    }
    void suspend() override { sink_.suspend(); }
    void resume() override { sink_.resume(); }
    void stop() override { sink_.stop(); }
    qint64 playedUs() override { return sink_.processedUSecs(); }
    bool finished() override
    {
        // Any error other than an underrun ends the playback; an underrun only means the sink is
        // waiting for data.
        if (sink_.error() != QAudio::NoError && sink_.error() != QAudio::UnderrunError)
            return true;
        // Done when the sink has gone idle and the source has nothing left, e.g. the last buffer
        // of a file has played out.
        return sink_.state() == QAudio::IdleState && source_ && source_->atEnd();
    }

private:
    QAudioSink sink_;
    QIODevice *source_ = nullptr;
};

class QtAudioDevices : public AudioDevices {
public:
    std::unique_ptr<AudioCapture> openCapture(const PcmFormat &format) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        // Null when there is no default input or it cannot take this exact format, so no device
        // runs in a format the caller did not ask for.
        if (device.isNull() || !device.isFormatSupported(qtFormat(format)))
            return nullptr;
        return std::make_unique<QtCapture>(device, qtFormat(format));
    }

    std::unique_ptr<AudioPlayback> openPlayback(const PcmFormat &format) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(qtFormat(format)))
            return nullptr;
        return std::make_unique<QtPlayback>(device, qtFormat(format));
    }

    // The loader answers this one itself.
    bool mp3EncoderPresent() const override { return false; }
};

} // namespace

// C linkage keeps the name unmangled so it can be looked up in a loaded library; the caller owns
// the returned object.
extern "C" Q_DECL_EXPORT AudioDevices *VoqCreateSoundDevices()
{
    return new QtAudioDevices();
}
