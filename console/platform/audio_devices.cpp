/*
 * Converts durations to and from PCM byte counts; an invalid format or a non-positive amount gives
 * 0.
 */
#include "platform/audio_devices.h"

bool PcmFormat::isValid() const
{
    return sampleRate > 0 && (bitsPerSample == 8 || bitsPerSample == 16) && channels >= 1 && channels <= 2;
}

qint64 PcmFormat::bytesForMs(qint64 ms) const
{
    if (!isValid() || ms <= 0)
        return 0;
    // Frames are counted first and truncated, then scaled: 100 ms at 11025 Hz, 16-bit stereo is
    // 1102 frames, so 4408 bytes.
    return ms * sampleRate / 1000 * blockAlign();
}

qint64 PcmFormat::msForBytes(qint64 bytes) const
{
    if (!isValid() || bytes <= 0)
        return 0;
    return bytes * 1000 / bytesPerSecond();
}

qint64 PcmFormat::bytesForUs(qint64 us) const
{
    if (!isValid() || us <= 0)
        return 0;
    return us * sampleRate / 1000000 * blockAlign();
}
