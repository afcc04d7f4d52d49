#pragma once

// Feeds arbitrary bytes as a wave file to the two readers of wave headers:
// the chunk walk that finds the samples (LocateWaveData) and the recorder's
// 44-byte header check with its playing time (RecorderClass). Whatever the
// file: the 44-byte header decodes and encodes back to the same bytes, the
// samples found lie inside the file in whole blocks of a format the console
// plays, and a header the recorder accepts gives a playing time that is a
// number of seconds no less than zero. Shared by the libFuzzer target and
// the corpus replay of the tests.

#include "platform/clock.h"
#include "platform/mci_commands.h"
#include "platform/wave_file.h"
#include "rating/recorder_class.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace wave_header_fuzz {

// A device that accepts every command and answers nothing.
class SilentDevice : public MciCommands {
public:
    int sendString(const QString &, QString &) override { return MciOk; }
};

// Returns false when an invariant broke.
inline bool run(const QString &folder, const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray head = bytes.left(WaveHeaderBytes).leftJustified(WaveHeaderBytes, '\0');
    if (EncodeWaveHeader(DecodeWaveHeader(bytes)) != head)
        return false;

    const QString path = QDir(folder).filePath(QStringLiteral("take.wav"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return false;
    }
    if (const std::optional<WaveData> wave = LocateWaveData(path)) {
        const PcmFormat &f = wave->format;
        if (!f.isValid() || wave->offset < 12 || wave->size < 0 || wave->offset + wave->size > bytes.size()
            || wave->size % f.blockAlign() != 0)
            return false;
    }

    TestClock clock;
    RecorderClass recorder(std::make_shared<SilentDevice>(), clock);
    const int code = recorder.sLoadWavFile(path);
    if (code < 0 || code > 3)
        return false;
    if (code == 0 && (!std::isfinite(recorder.sPlayTime()) || recorder.sPlayTime() < 0))
        return false;
    return true;
}

} // namespace wave_header_fuzz
