/*
 * Drives the wave-audio device through text commands addressed to the alias "po", and reads and
 * writes the 44-byte wave header. A recording goes through sRecInit, which writes a placeholder
 * file and takes its names, then sRecord, then sStop and sSave to the short name. Playback goes
 * through sLoadWavFile, which waits for the file to fill, checks the header and derives the
 * playing time, then sOpen, then sPlay or sPlayStarted. send returns the device's code, which
 * callers treat as success when it is 0, while query keeps the reply text. The file names and
 * header are shared between these steps, so sOpen and sSave act on whichever file sRecInit or
 * sLoadWavFile named last.
 */
#include "rating/recorder_class.h"

#include "platform/audio_devices.h"
#include "platform/clock.h"
#include "platform/mci_commands.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

// This is how many times sLoadWavFile rereads a file that is still zero bytes long before it gives
// up with 3.
constexpr int LoadAttempts = 30;
// The device may still say "stopped" just after it took "play po".
constexpr int PlayRetries = 5;
// Five retries 200 ms apart give a play that has not started about a second before sPlayStarted
// reports Ended.
constexpr int PlayRetryMs = 200;

// The number at the start of a reply, rounded; 0 when there is none.
qint32 leadingNumber(const QString &reply)
{
    // The pattern allows leading blanks, a sign and a decimal such as "12.5" or ".5". A reply of
    // "1234.6" gives 1235 through lround, and a reply such as "stopped" gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(reply);
    if (!match.hasMatch())
        return 0;
    return qint32(std::lround(match.captured(0).trimmed().toDouble()));
}

} // namespace

RecorderClass::RecorderClass(std::shared_ptr<MciCommands> device, Clock &clock)
    : device_(std::move(device)), clock_(clock)
{
}

RecorderClass::~RecorderClass()
{
    // Closing every device on destruction leaves the alias "po" unused once the object is gone.
    send(QStringLiteral("close all"));
}

int RecorderClass::send(const QString &command)
{
    QString reply;
    return device_->sendString(command, reply);
}

QString RecorderClass::query(const QString &command)
{
    QString reply;
    device_->sendString(command, reply);
    return reply;
}

QString RecorderClass::sFileName() const
{
    // Takes the later of the last backslash and the last slash, so "C:\a/b.wav" gives "b.wav";
    // when both searches return -1, the whole path is kept.
    const qsizetype slash = std::max(currentFileName_.lastIndexOf(QLatin1Char('\\')),
                                     currentFileName_.lastIndexOf(QLatin1Char('/')));
    return slash < 0 ? currentFileName_ : currentFileName_.mid(slash + 1);
}

int RecorderClass::sGetPlayStatus()
{
    // Only the first seven characters are compared, so any reply that begins with "stopped" counts
    // as 3.
    return query(QStringLiteral("status po mode")).left(7) == QLatin1String("stopped") ? 3 : 4;
}

qint32 RecorderClass::sGetPos()
{
    return leadingNumber(query(QStringLiteral("status po position")));
}

bool RecorderClass::FileExists(const QString &fileName)
{
    return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

bool RecorderClass::CheckPCM() const
{
    // RiffSize must equal the file length minus the 8 bytes of the RIFF id and size fields, so a
    // 1044-byte file needs a RiffSize of 1036.
    return waveHeader_.RiffId == "RIFF" && waveHeader_.RiffSize == fileLength_ - 8 && waveHeader_.FormType == "WAVE"
           && waveHeader_.FormatId == "fmt ";
}

bool RecorderClass::sRecInit(const QString &fileName, int samplesPerSec, int bitsPerSample, int channels)
{
    // The header describes zero data bytes, because this file is only a placeholder until the
    // device saves the recording.
    waveHeader_ = CanonicalWaveHeader(PcmFormat{samplesPerSec, bitsPerSample, channels}, 0);
    if (FileExists(fileName))
        QFile::remove(fileName);
    QFile file(fileName);
    // The result is true only when all WaveHeaderBytes are written; the names below are taken even
    // after a failed open or a short write.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                         && file.write(EncodeWaveHeader(waveHeader_)) == WaveHeaderBytes;
    file.close();
    // The short name exists only once the file does.
    currentFileName_ = fileName;
    // GetShortFileName returns the path only when the file exists, so it must run after the write;
    // when the file could not be created, shortFileName_ is left empty.
    shortFileName_ = GetShortFileName(fileName);
    return written;
}

int RecorderClass::sLoadWavFile(const QString &loadFileName)
{
    currentFileName_ = loadFileName;
    shortFileName_ = GetShortFileName(loadFileName);
    // This 3 is what remains when every one of the LoadAttempts reads finds an empty file.
    int code = 3;
    for (int attempt = 1; attempt <= LoadAttempts; ++attempt) {
        QFile file(shortFileName_);
        // A missing or unopenable file returns 1 at once, without a retry.
        if (shortFileName_.isEmpty() || !file.open(QIODevice::ReadOnly))
            return 1;
        waveHeader_ = DecodeWaveHeader(file.read(WaveHeaderBytes));
        fileLength_ = qint32(file.size());
        // Only a non-empty file is judged; an empty one may still be in the middle of being
        // written.
        if (fileLength_ != 0) {
            code = CheckPCM() ? 0 : 2;
            break;
        }
        file.close();
        // A file still being written may fill meanwhile.
        clock_.WaitMs(0);
    }
    if (code != 0)
        return code;
    // dataSize reopens the file by its short name when the header itself names no data chunk.
    const qint32 size = dataSize(shortFileName_);
    // No playing time comes of a rate of no bytes or fewer, nor of a data
    // size below nothing (one past 2 GB, which no file of ours holds).
    if (waveHeader_.BytesPerSec <= 0)
        return 1;
    if (size < 0)
        return 2;
    // The playing time in seconds is the data bytes divided by the bytes per second: 176400 bytes
    // at 44100 bytes/s gives 4.0.
    playTimeSeconds_ = double(size) / waveHeader_.BytesPerSec;
    return 0;
}

qint32 RecorderClass::dataSize(const QString &path) const
{
    // In the canonical layout the data chunk directly follows the format chunk, so the decoded
    // size is used as it stands.
    if (waveHeader_.DataId == "data")
        return waveHeader_.DataSize;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return waveHeader_.DataSize;
    // Where a format chunk of 50 or 18 bytes and a 12-byte fact chunk put
    // the data chunk; a data chunk anywhere else is not looked for.
    for (const qint64 at : {82, 50}) {
        if (!file.seek(at))
            continue;
        const QByteArray chunk = file.read(8);
        if (chunk.startsWith("data"))
            return ReadLe32(chunk, 4).value_or(0);
    }
    // When neither offset holds "data", the header's own size field is used.
    return waveHeader_.DataSize;
}

QString RecorderClass::GetShortFileName(const QString &longFileName)
{
    // No conversion takes place: an existing file or directory keeps its path, and anything else
    // becomes empty.
    return FileExists(longFileName) || QFileInfo(longFileName).isDir() ? longFileName : QString();
}

void RecorderClass::sOpen()
{
    // Closing first frees the alias, so the open below can take "po" again.
    send(QStringLiteral("close all"));
    send(QStringLiteral("open ") + shortFileName_ + QStringLiteral(" alias po"));
}

void RecorderClass::sClose()
{
    send(QStringLiteral("close all"));
}

void RecorderClass::sPause()
{
    send(QStringLiteral("pause po"));
}

void RecorderClass::sResume()
{
    send(QStringLiteral("resume po"));
}

bool RecorderClass::sRecord(int sampleRate, int bitsPerSample, int channels)
{
    // The alignment is the bytes in one frame: 16 bits and 2 channels give 16*2/8 = 4, and at
    // 44100 samples per second the bytes per second come to 4*44100 = 176400.
    const int alignment = int(std::lround(bitsPerSample * channels / 8.0));
    send(QStringLiteral("close all"));
    send(QStringLiteral("open new type waveaudio alias po"));
    send(QStringLiteral("seek po to start"));
    send(QStringLiteral("set po alignment %1 bitspersample %2 samplespersec %3 channels %4 bytespersec %5")
             .arg(alignment)
             .arg(bitsPerSample)
             .arg(sampleRate)
             .arg(channels)
             .arg(alignment * sampleRate));
    // Only the code of "record po" is checked, not those of the open, seek and set commands; a
    // refusal closes everything, so no half-configured device stays open.
    if (send(QStringLiteral("record po")) == 0)
        return true;
    send(QStringLiteral("close all"));
    return false;
}

void RecorderClass::sStop()
{
    send(QStringLiteral("stop po"));
}

void RecorderClass::sSave()
{
    send(QStringLiteral("save po ") + shortFileName_);
}

void RecorderClass::sSetPlayPos(qint32 setPos)
{
    send(QStringLiteral("seek po to ") + QString::number(setPos));
}

bool RecorderClass::sPlay()
{
    if (send(QStringLiteral("play po")) == 0)
        return true;
    // A refused play is followed by a stop, so the device is not left in a half-started state.
    send(QStringLiteral("stop po"));
    return false;
}

WavePlayStart RecorderClass::sPlayStarted()
{
    if (!sPlay())
        return WavePlayStart::Refused;
    // Each pass that still finds status 3 waits 200 ms and sends play again. If the sixth check
    // still finds the device stopped, the result is Ended, so there are at most five replays.
    for (int retries = 0; sGetPlayStatus() == 3; ++retries) {
        if (retries == PlayRetries)
            return WavePlayStart::Ended;
        clock_.WaitMs(PlayRetryMs);
        sPlay();
    }
    return WavePlayStart::Playing;
}

qint32 RecorderClass::sGetRecSize()
{
    // The time format is switched to bytes first, so that "status po length" answers in bytes
    // rather than milliseconds.
    send(QStringLiteral("set po time format bytes"));
    return leadingNumber(query(QStringLiteral("status po length")));
}
