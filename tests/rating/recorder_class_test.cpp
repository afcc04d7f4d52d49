// The wave recorder object: the exact command strings it sends and their
// order (against a recording stand-in for the device), the 44-byte header
// it writes before a recording, the load codes and the playing time of the
// files it reads, and the device's mode as it reports it.
#include "platform/clock.h"
#include "platform/mci_commands.h"
#include "platform/wave_audio_mci.h"
#include "platform/wave_file.h"
#include "rating/recorder_class.h"
#include "support/fake_audio_devices.h"
#include "support/recording_mci.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

using ::testing::ElementsAre;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class WaveRecorderObject : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList sent() { return std::exchange(device->commands, {}); }

    QTemporaryDir dir;
    TestClock clock;
    std::shared_ptr<RecordingMci> device = std::make_shared<RecordingMci>();
    RecorderClass recorder{device, clock};
};

// A wave file whose data chunk comes after a format chunk of that size and
// a 12-byte fact chunk: RIFF, format, fact, then the data chunk's id and
// size (the samples themselves are left out).
QByteArray factFile(int formatSize, qint32 dataSize, qint32 bytesPerSecond)
{
    QByteArray out = EncodeWaveHeader(CanonicalWaveHeader({8000, 8, 1}, 0)).left(36);
    out.replace(16, 4, QByteArray::fromRawData(reinterpret_cast<const char *>(&formatSize), 4));
    out.replace(28, 4, QByteArray::fromRawData(reinterpret_cast<const char *>(&bytesPerSecond), 4));
    out.append(QByteArray(formatSize - 16, '\0'));
    out.append(QByteArray("fact\x04\x00\x00\x00\x00\x00\x00\x00", 12));
    out.append("data");
    out.append(QByteArray::fromRawData(reinterpret_cast<const char *>(&dataSize), 4));
    const qint32 riff = qint32(out.size()) - 8;
    out.replace(4, 4, QByteArray::fromRawData(reinterpret_cast<const char *>(&riff), 4));
    return out;
}

} // namespace

TEST_F(WaveRecorderObject, ThePlaceholderHeaderIsTheCanonical44Bytes)
{
    struct Case {
        int rate, bits, channels;
        QByteArray bytes;
    };
    const Case cases[] = {
        {22050, 16, 2,
         QByteArray("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x02\x00\x22\x56\x00\x00"
                    "\x88\x58\x01\x00\x04\x00\x10\x00"
                    "data\x00\x00\x00\x00",
                    44)},
        {8000, 8, 1,
         QByteArray("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00"
                    "\x40\x1f\x00\x00\x01\x00\x08\x00"
                    "data\x00\x00\x00\x00",
                    44)},
    };
    // A file there before is replaced.
    write(QStringLiteral("NewFile.wav"), QByteArray(5000, 'x'));
    for (const Case &c : cases) {
        ASSERT_TRUE(recorder.sRecInit(path(QStringLiteral("NewFile.wav")), c.rate, c.bits, c.channels));
        EXPECT_EQ(readAll(path(QStringLiteral("NewFile.wav"))), c.bytes) << c.rate;
    }
    EXPECT_TRUE(sent().isEmpty()) << "the header is written, nothing is sent";
    EXPECT_EQ(recorder.sFileName(), QStringLiteral("NewFile.wav"));

    // Its short name is the file's own path once it exists: "save" and
    // "open" carry it.
    recorder.sSave();
    recorder.sOpen();
    const QString file = path(QStringLiteral("NewFile.wav"));
    EXPECT_THAT(sent(), ElementsAre("save po " + file, "close all", "open " + file + " alias po"));

    // A folder that cannot be written is reported.
    EXPECT_FALSE(recorder.sRecInit(path(QStringLiteral("no/such/NewFile.wav")), 8000, 8, 1));
    recorder.sSave();
    EXPECT_THAT(sent(), ElementsAre("save po ")) << "no short name for a file that is not there";
}

TEST_F(WaveRecorderObject, TheFileNameIsThePartAfterTheLastSeparator)
{
    struct Case {
        const char *path;
        const char *name;
    };
    const Case cases[] = {{"C:\\Rec\\Lesson 1.wav", "Lesson 1.wav"},
                          {"/srv/voq/Rec/Lesson 2.wav", "Lesson 2.wav"},
                          {"Lesson 3.wav", "Lesson 3.wav"},
                          {"", ""}};
    for (const Case &c : cases) {
        recorder.sLoadWavFile(QLatin1String(c.path));
        EXPECT_EQ(recorder.sFileName(), QLatin1String(c.name)) << c.path;
    }
}

TEST_F(WaveRecorderObject, ARecordingOpensANewDeviceInTheFormatGiven)
{
    struct Case {
        int rate, bits, channels;
        const char *format;
    };
    const Case cases[] = {
        {8000, 8, 1, "set po alignment 1 bitspersample 8 samplespersec 8000 channels 1 bytespersec 8000"},
        {44100, 16, 2, "set po alignment 4 bitspersample 16 samplespersec 44100 channels 2 bytespersec 176400"},
        {22050, 8, 2, "set po alignment 2 bitspersample 8 samplespersec 22050 channels 2 bytespersec 44100"},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(recorder.sRecord(c.rate, c.bits, c.channels));
        EXPECT_THAT(sent(), ElementsAre("close all", "open new type waveaudio alias po", "seek po to start",
                                        c.format, "record po"));
    }
    // Refused: nothing stays open. The other commands' results count for
    // nothing.
    device->results.insert(QStringLiteral("record po"), MciHardwareError);
    device->results.insert(QStringLiteral("seek po to start"), MciInvalidDevice);
    EXPECT_FALSE(recorder.sRecord(8000, 8, 1));
    EXPECT_EQ(sent().last(), QStringLiteral("close all"));
}

TEST_F(WaveRecorderObject, TheOtherMembersSendTheirCommandsAsWritten)
{
    recorder.sSetPlayPos(0);
    recorder.sSetPlayPos(250);
    recorder.sPause();
    recorder.sResume();
    recorder.sStop();
    recorder.sClose();
    EXPECT_THAT(sent(), ElementsAre("seek po to 0", "seek po to 250", "pause po", "resume po", "stop po", "close all"));

    EXPECT_TRUE(recorder.sPlay());
    EXPECT_THAT(sent(), ElementsAre("play po"));
    device->results.insert(QStringLiteral("play po"), MciHardwareError);
    EXPECT_FALSE(recorder.sPlay());
    EXPECT_THAT(sent(), ElementsAre("play po", "stop po"));

    // Replies: the number at their start, rounded; the mode "stopped" by
    // its first seven characters.
    struct Reply {
        const char *reply;
        int position;
        int status;
    };
    const Reply replies[] = {{"1234", 1234, 4},      {"  99.6 ms", 100, 4}, {"", 0, 4},
                             {"stopped", 0, 3},      {"stoppedx", 0, 3},    {"stoppe", 0, 4},
                             {"playing", 0, 4},      {"paused", 0, 4}};
    for (const Reply &r : replies) {
        device->replies.insert(QStringLiteral("status po position"), QLatin1String(r.reply));
        device->replies.insert(QStringLiteral("status po mode"), QLatin1String(r.reply));
        device->replies.insert(QStringLiteral("status po length"), QLatin1String(r.reply));
        EXPECT_EQ(recorder.sGetPos(), r.position) << r.reply;
        EXPECT_EQ(recorder.sGetPlayStatus(), r.status) << r.reply;
        EXPECT_EQ(recorder.sGetRecSize(), r.position) << r.reply;
    }
    EXPECT_THAT(sent().mid(0, 4),
                ElementsAre("status po position", "status po mode", "set po time format bytes", "status po length"));
}

TEST_F(WaveRecorderObject, LoadCodesAndThePlayingTime)
{
    // 0: a recording of 1.5 s at 8000 bytes a second.
    write(QStringLiteral("good.wav"),
          EncodeWaveHeader(CanonicalWaveHeader({8000, 8, 1}, 12000)) + QByteArray(12000, '\x80'));
    EXPECT_EQ(recorder.sLoadWavFile(path(QStringLiteral("good.wav"))), 0);
    EXPECT_DOUBLE_EQ(recorder.sPlayTime(), 1.5);
    EXPECT_EQ(recorder.sFileSize(), 12044);

    // 2: four bytes after the data make the RIFF size wrong. The playing
    // time stays.
    write(QStringLiteral("longer.wav"),
          EncodeWaveHeader(CanonicalWaveHeader({8000, 8, 1}, 12000)) + QByteArray(12004, '\x80'));
    EXPECT_EQ(recorder.sLoadWavFile(path(QStringLiteral("longer.wav"))), 2);
    EXPECT_DOUBLE_EQ(recorder.sPlayTime(), 1.5);
    EXPECT_EQ(recorder.sFileSize(), 12048);

    // 1: missing; or a header whose bytes per second are 0.
    EXPECT_EQ(recorder.sLoadWavFile(path(QStringLiteral("missing.wav"))), 1);
    WaveHeader silent = CanonicalWaveHeader({8000, 8, 1}, 4);
    silent.BytesPerSec = 0;
    write(QStringLiteral("rate0.wav"), EncodeWaveHeader(silent) + "abcd");
    EXPECT_EQ(recorder.sLoadWavFile(path(QStringLiteral("rate0.wav"))), 1);
    // A rate or a data size below 0 (read from its four bytes as a signed
    // number) gives no playing time below 0: the first reads as no rate,
    // the second refuses the header. The playing time stays.
    for (const auto &[name, bytesPerSec, dataSize, code] :
         {std::tuple{"rate_negative.wav", qint32(0x80015888), qint32(4), 1},
          std::tuple{"size_negative.wav", qint32(8000), qint32(-4), 2}}) {
        WaveHeader odd = CanonicalWaveHeader({8000, 8, 1}, 4);
        odd.BytesPerSec = bytesPerSec;
        odd.DataSize = dataSize;
        write(QLatin1String(name), EncodeWaveHeader(odd) + "abcd");
        EXPECT_EQ(recorder.sLoadWavFile(path(QLatin1String(name))), code) << name;
        EXPECT_DOUBLE_EQ(recorder.sPlayTime(), 1.5) << name;
    }

    // Only the ids and the RIFF size are checked: a compressed format with
    // that start passes.
    WaveHeader compressed = CanonicalWaveHeader({8000, 8, 1}, 8000);
    compressed.FormatTag = 85;
    write(QStringLiteral("compressed.wav"), EncodeWaveHeader(compressed) + QByteArray(8000, '\0'));
    EXPECT_EQ(recorder.sLoadWavFile(path(QStringLiteral("compressed.wav"))), 0);
    EXPECT_TRUE(recorder.CheckPCM());
    WaveHeader lower = compressed;
    lower.FormType = "wave";
    write(QStringLiteral("lower.wav"), EncodeWaveHeader(lower) + QByteArray(8000, '\0'));
    EXPECT_EQ(recorder.sLoadWavFile(path(QStringLiteral("lower.wav"))), 2) << "ids compared with their case";

    // 3: still empty after thirty attempts, each letting the window's
    // events run.
    write(QStringLiteral("empty.wav"), QByteArray());
    clock.clearWaits();
    EXPECT_EQ(recorder.sLoadWavFile(path(QStringLiteral("empty.wav"))), 3);
    EXPECT_EQ(clock.waits(), std::vector<int>(30, 0));
    EXPECT_EQ(recorder.sFileSize(), 0);
    EXPECT_DOUBLE_EQ(recorder.sPlayTime(), 1.0) << "kept from the last good load";
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(WaveRecorderObject, TheDataChunkIsLookedForAt82And50Only)
{
    // Data chunks after 50- and 18-byte format chunks and a fact chunk:
    // the size is read at 86 and 54.
    write(QStringLiteral("fmt50.wav"), factFile(50, 24000, 8000));
    EXPECT_EQ(recorder.sLoadWavFile(path(QStringLiteral("fmt50.wav"))), 0);
    EXPECT_DOUBLE_EQ(recorder.sPlayTime(), 3.0);
    write(QStringLiteral("fmt18.wav"), factFile(18, 4000, 8000));
    EXPECT_EQ(recorder.sLoadWavFile(path(QStringLiteral("fmt18.wav"))), 0);
    EXPECT_DOUBLE_EQ(recorder.sPlayTime(), 0.5);
    // Anywhere else the value at 40 stays: here 0, inside the format chunk.
    write(QStringLiteral("fmt30.wav"), factFile(30, 4000, 8000));
    EXPECT_EQ(recorder.sLoadWavFile(path(QStringLiteral("fmt30.wav"))), 0);
    EXPECT_DOUBLE_EQ(recorder.sPlayTime(), 0.0);
}

TEST(WaveRecorderDevice, TheModeIsStoppedOnlyWhenTheDeviceSaysSo)
{
    QTemporaryDir dir;
    TestClock clock;
    auto devices = std::make_shared<FakeAudioDevices>(clock);
    auto device = std::make_shared<RecordingMci>(std::make_shared<WaveAudioMci>(devices));
    {
        RecorderClass recorder(device, clock);
        EXPECT_EQ(recorder.sGetPlayStatus(), 4) << "nothing open";
        ASSERT_TRUE(recorder.sRecInit(dir.filePath(QStringLiteral("take.wav")), 8000, 8, 1));
        ASSERT_TRUE(recorder.sRecord(8000, 8, 1));
        EXPECT_EQ(recorder.sGetPlayStatus(), 4) << "recording";
        clock.advance(1000);
        EXPECT_EQ(recorder.sGetRecSize(), 8000);
        recorder.sStop();
        recorder.sSave();
        ASSERT_EQ(recorder.sLoadWavFile(dir.filePath(QStringLiteral("take.wav"))), 0);
        EXPECT_DOUBLE_EQ(recorder.sPlayTime(), 1.0);
        recorder.sOpen();
        EXPECT_EQ(recorder.sGetPlayStatus(), 3);
        recorder.sSetPlayPos(250);
        ASSERT_TRUE(recorder.sPlay());
        clock.advance(250);
        EXPECT_EQ(recorder.sGetPos(), 500);
        recorder.sPause();
        EXPECT_EQ(recorder.sGetPlayStatus(), 4) << "paused";
        device->commands.clear();
    }
    EXPECT_EQ(device->commands, QStringList{QStringLiteral("close all")}) << "the object's end closes the device";
}
