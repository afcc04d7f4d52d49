#pragma once

#include "platform/audio_devices.h"
#include "support/recording_mci.h"

#include <vector>

class Clock;
class Console;

// The PC's sound devices in tests, run by the console's clock so that no
// sound card is needed and a test decides how much time passes: the input
// is a sine tone, produced for the time the capture has run (pauses not
// counted); the output reads and drops its source at the pace of the
// clock, so a 2 s file has played once the clock moved 2 s. A test can
// take the input, the output or the MP3 encoder away.
class FakeAudioDevices : public AudioDevices {
public:
    explicit FakeAudioDevices(Clock &clock) : clock_(clock) {}

    std::unique_ptr<AudioCapture> openCapture(const PcmFormat &format) override;
    std::unique_ptr<AudioPlayback> openPlayback(const PcmFormat &format) override;
    bool mp3EncoderPresent() const override { return mp3Encoder; }

    bool inputPresent = true;
    bool outputPresent = true;
    bool mp3Encoder = false;
    int toneHz = 440;
    // The formats the console opened the input and the output with.
    std::vector<PcmFormat> captureFormats;
    std::vector<PcmFormat> playbackFormats;

private:
    Clock &clock_;
};

// A tone of the format, frames first to first + count: the bytes the fake
// input delivers for them.
QByteArray ToneBytes(const PcmFormat &format, int hz, qint64 first, qint64 count);
// A canonical wave file of so many frames of the 440 Hz tone; false when
// it cannot be written.
bool WriteToneWave(const QString &path, const PcmFormat &format, qint64 frames);
// The same tone as an MP3 file as the console encodes its recordings (the
// bit rate in bits per second); false when no encoder is there or the
// file cannot be written.
bool WriteToneMp3(const QString &path, const PcmFormat &format, qint64 frames, int bitRate = 64000);

// The console's sound on fake devices run by its clock, the command strings
// to its wave-audio device recorded on their way (RecordingMci over the
// real command device).
struct FakeSound {
    std::shared_ptr<FakeAudioDevices> devices;
    std::shared_ptr<RecordingMci> mci;
};
FakeSound UseFakeSound(Console &console);
