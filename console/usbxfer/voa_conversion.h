#pragma once

#include <QString>

class Console;

// Decoding one collected VOA recording to WAV with the external converter
// (DecoderExe "<voa> <wav> 1", started as the console's child, never through
// a shell).

enum class VoaConversion {
    Done,    // the WAV is in place
    Failed,  // the converter did not start, failed, wrote nothing or ran too long
    Stopped, // StopRequested ended the wait
};

// The longest the console waits for one conversion.
inline constexpr int VoaConversionLimitMs = 60000;

// Copies the box's VOA into the temporary folder, waits the file delay,
// starts the converter and polls every 100 ms until it has ended; a WAV it
// leaves with exit code 0 is moved to finalWav. Step captions (with step
// tips) and the delay bar follow the steps. A failed conversion keeps the
// recording: the copied VOA goes beside finalWav instead.
VoaConversion DecodeVoaSegment(Console &console, int student, const QString &boxVoa, const QString &segmentName,
                               const QString &finalWav);
