#pragma once

#include <QtGlobal>

#include <memory>

class QIODevice;

// Linear PCM as the console records and plays it: 8-bit samples are
// unsigned, 16-bit samples signed little-endian, channels interleaved.
struct PcmFormat {
    int sampleRate = 11025;
    int bitsPerSample = 8;
    int channels = 1;

    constexpr int blockAlign() const { return bitsPerSample / 8 * channels; }
    constexpr int bytesPerSecond() const { return sampleRate * bitsPerSample * channels / 8; }
    bool isValid() const;
    // Whole blocks only: a position never splits a sample frame.
    qint64 bytesForMs(qint64 ms) const;
    qint64 msForBytes(qint64 bytes) const;
    qint64 bytesForUs(qint64 us) const;
    bool operator==(const PcmFormat &) const = default;
};

// The PC's sound input while it records: PCM appended to a device of ours.
class AudioCapture {
public:
    virtual ~AudioCapture() = default;
    // Starts capturing into sink (open for writing; bytes are appended at
    // its position); false when the input refuses.
    virtual bool start(QIODevice &sink) = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    // Ends the capture; everything captured is in the sink afterwards.
    virtual void stop() = 0;
    // Brings the sink up to date; the bytes captured since start.
    virtual qint64 capturedBytes() = 0;
};

// The PC's sound output while it plays PCM read from a device of ours.
class AudioPlayback {
public:
    virtual ~AudioPlayback() = default;
    // Plays source from its position to its end; false when the output
    // refuses.
    virtual bool start(QIODevice &source) = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    // Microseconds of sound played since start; paused time not counted.
    virtual qint64 playedUs() = 0;
    // The source ran out and all of it was played (or the output failed).
    virtual bool finished() = 0;
};

// What the PC offers for sound: its input and output, and whether it can
// encode MP3. Null from open* means no such device (a PC without a sound
// card, or one that refuses the format); callers take their failure path.
class AudioDevices {
public:
    virtual ~AudioDevices() = default;
    virtual std::unique_ptr<AudioCapture> openCapture(const PcmFormat &format) = 0;
    virtual std::unique_ptr<AudioPlayback> openPlayback(const PcmFormat &format) = 0;
    virtual bool mp3EncoderPresent() const = 0;
};

// The PC's own sound devices through Qt Multimedia, and the MP3 encoder
// linked into the program.
std::shared_ptr<AudioDevices> MakeSystemAudioDevices();
