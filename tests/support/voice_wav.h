#pragma once

#include <QByteArray>
#include <QtEndian>

// Test recordings for the voice library's file devices: 11025 Hz, 16-bit,
// mono, in blocks of 480 samples (960 bytes).
inline constexpr int VoiceBlockBytes = 960;
inline constexpr int VoiceBlockSamples = 480;

// blocks of samples counting up by step from 0: every block differs.
inline QByteArray CountingVoiceSamples(int blocks, int step = 1)
{
    QByteArray samples(blocks * VoiceBlockBytes, '\0');
    for (int i = 0; i < blocks * VoiceBlockSamples; ++i)
        qToLittleEndian(qint16(step * i), samples.data() + 2 * i);
    return samples;
}

// A WAV file of the voice format holding the samples.
inline QByteArray VoiceWav(const QByteArray &samples, quint16 channels = 1)
{
    QByteArray file;
    auto put32 = [&file](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        file.append(b, 4);
    };
    auto put16 = [&file](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        file.append(b, 2);
    };
    file.append("RIFF");
    put32(quint32(36 + samples.size()));
    file.append("WAVEfmt ");
    put32(16);
    put16(1);        // PCM
    put16(channels);
    put32(11025);
    put32(11025 * 2 * channels);
    put16(quint16(2 * channels));
    put16(16);
    file.append("data");
    put32(quint32(samples.size()));
    file.append(samples);
    return file;
}
