#pragma once

#include "audio_devices.h"
#include "block_sources.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTimer>

namespace kelvo {

// A recorder that takes its blocks from a source: at the pace of real
// recording (one block every 43.5 ms) once started, or one block at a time
// on demand.
class PacedRecorder : public QObject, public BlockRecorder {
    Q_OBJECT
public:
    explicit PacedRecorder(std::unique_ptr<BlockSource> source);
    void start() override;
    void stop() override;
    bool running() const { return running_; }
    // Records the source's next block now, started or not.
    void recordOneBlock();

private:
    void catchUp();

    std::unique_ptr<BlockSource> source_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 blocksDue_ = 0;
    bool running_ = false;
};

// A player that writes every block it gets to a file, at once, so a
// reader sees it while the control runs; without a file it drops them.
class RecordingPlayer : public BlockPlayer {
public:
    explicit RecordingPlayer(std::unique_ptr<QFile> file) : file_(std::move(file)) {}
    void play(const QByteArray &block) override;

private:
    std::unique_ptr<QFile> file_;
};

// A mixer with nothing to set.
class NoMixer : public Mixer {
public:
    MixerResult setVolume(MixerLine, quint16) override { return MixerResult::Done; }
};

// KELVO_AUDIO: "tone:<hz>[:<out-dir>]" or "file:<in.wav>[:<out-dir>]". The
// recorder cannot be opened when the text or the file is not usable.
class FileAudioDevices : public AudioDevices {
public:
    explicit FileAudioDevices(const QString &setting);
    std::unique_ptr<BlockPlayer> openPlayer(int index) override;
    std::unique_ptr<BlockRecorder> openRecorder() override;
    Mixer &mixer() override { return mixer_; }

private:
    QString kind_, argument_, outputFolder_;
    NoMixer mixer_;
};

} // namespace kelvo
