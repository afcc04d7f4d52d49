#pragma once

#include "platform/audio_devices.h"

#include <QByteArray>

#include <memory>

struct lame_global_struct;

// PCM to constant-bit-rate MP3 through libmp3lame. The stream begins with
// an empty frame that tagFrame() replaces once the stream is flushed: that
// tag carries the length, the encoder's delay and its padding, so that a
// decoder gives back exactly the samples that went in.
class Mp3Encoder {
public:
    ~Mp3Encoder();
    Mp3Encoder(const Mp3Encoder &) = delete;
    Mp3Encoder &operator=(const Mp3Encoder &) = delete;

    // Null when the encoder refuses the format or the bit rate (bits per
    // second, 128000 for the console's recordings).
    static std::unique_ptr<Mp3Encoder> create(const PcmFormat &input, int bitRate);

    // The MP3 bytes for more PCM (a split sample frame waits for the rest).
    QByteArray encode(const QByteArray &pcm);
    // The last frames; nothing may be encoded afterwards.
    QByteArray flush();
    // The tag frame for the start of the stream, after flush().
    QByteArray tagFrame() const;

private:
    Mp3Encoder() = default;
    lame_global_struct *lame_ = nullptr;
    PcmFormat input_;
    QByteArray pending_;
};

// True when libmp3lame can encode the console's recordings (decided once).
bool Mp3EncoderAvailable();
