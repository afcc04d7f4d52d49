#pragma once

#include "platform/audio_devices.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <memory>

class Mp3Encoder;

// Records the PC's sound input straight into an MP3 file, and tells how it
// goes: started, the file's size and the recorded length as they grow, and
// an end of its own with what failed (no sound input, a file that cannot be
// written). Paused time is not recorded.
class Mp3Recording : public QObject {
    Q_OBJECT
public:
    enum class Failure { NoSoundInput, FileNotWritten };

    // The format taken from the sound input.
    static constexpr PcmFormat InputFormat{44100, 16, 2};
    // How often the captured sound is encoded and reported.
    static constexpr int PollMs = 200;

    explicit Mp3Recording(std::shared_ptr<AudioDevices> devices, QObject *parent = nullptr);
    ~Mp3Recording() override;

    // Starts a recording into path (replaced) at bitRate bits per second;
    // started() or failed() follows once the caller has returned to the
    // event loop.
    void start(const QString &path, int bitRate);
    void pause();
    void resume();
    // Ends the recording; the file is complete and its last size and
    // length are reported before this returns.
    void stop();
    bool isRecording() const { return capture_ != nullptr; }
    // The sound of the last report, for drawing its wave.
    const QByteArray &lastSound() const { return lastSound_; }

signals:
    void started();
    void sizeChanged(qint64 bytes);
    void lengthChanged(qint64 ms);
    void failed(Mp3Recording::Failure failure);

private:
    void poll();
    void finish();
    void endByItself(Failure failure);

    std::shared_ptr<AudioDevices> devices_;
    std::unique_ptr<AudioCapture> capture_;
    std::unique_ptr<Mp3Encoder> encoder_;
    QBuffer captured_;
    QFile file_;
    QTimer pollTimer_;
    qint64 capturedBytes_ = 0;
    QByteArray lastSound_;
};
