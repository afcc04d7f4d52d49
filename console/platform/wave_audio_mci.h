#pragma once

#include "platform/mci_commands.h"

#include <QStringList>

#include <memory>

class AudioDevices;

// The wave-audio device of the command strings, on the PC's sound input
// and output. One device is open at a time, under its alias:
//   open <path> alias po           a wave file, to play
//   open new type waveaudio alias po   an empty recording
//   set po alignment A bitspersample B samplespersec R channels C bytespersec X
//   set po time format bytes | milliseconds
//   record po, pause po, resume po, stop po, play po
//   seek po to start | end | N
//   save po <path>                 the recording as a PCM wave file
//   status po mode | position | length
//   close po, close all
// A path runs to the keyword that follows it, so it may hold blanks.
// Positions and lengths count milliseconds, or bytes of the samples once
// the time format is bytes, until the device is closed. A recording is
// kept in a temporary file until it is saved or the device closes.
class WaveAudioMci : public MciCommands {
public:
    explicit WaveAudioMci(std::shared_ptr<AudioDevices> devices);
    ~WaveAudioMci() override;

    int sendString(const QString &command, QString &reply) override;

private:
    struct Device;
    int open(const QString &command);
    int set(Device &device, const QStringList &words);
    int record(Device &device);
    int play(Device &device);
    int save(Device &device, const QString &path);
    int status(Device &device, const QString &item, QString &reply);
    int seek(Device &device, const QString &to);
    void pause(Device &device);
    void resume(Device &device);
    void stop(Device &device);
    // Notices the end of a playback.
    void update(Device &device);
    qint64 position(Device &device);

    std::shared_ptr<AudioDevices> devices_;
    std::unique_ptr<Device> device_;
};
