// The wave-audio device of the command strings on fake sound devices run by
// a test clock: a recording saved as a canonical PCM wave file byte for
// byte, a file played at the clock's pace, pauses, seeks, the time
// formats, and the refusals (no sound card, no device open, bad commands).
#include "platform/clock.h"
#include "platform/wave_audio_mci.h"
#include "platform/wave_file.h"
#include "support/fake_audio_devices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An empty array stands for a file that could not be opened, so a missing or unreadable file fails
// the comparison it is used in rather than the read.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets its own temporary folder, clock and fake devices. Members start in declaration
// order, so the clock exists before the devices are built on it, and the devices before the device
// object that shares them. The test keeps the shared pointer to switch inputs off and to read the
// formats the device opened.
class WaveAudio : public ::testing::Test {
protected:
    // Only the result code counts here; the reply is thrown away.
    int send(const QString &command)
    {
        QString reply;
        return mci.sendString(command, reply);
    }
    // The reply starts as "(none)", so a command that fails without touching the reply shows that
    // text, as after "close all" at the end of the playback test.
    QString query(const QString &command)
    {
        QString reply = QStringLiteral("(none)");
        mci.sendString(command, reply);
        return reply;
    }
    // A wave file of the tone, in the format, so many milliseconds long.
    QString toneFile(const QString &name, const PcmFormat &format, int ms)
    {
        const QString path = dir.filePath(name);
        // The frame count is the milliseconds scaled by the rate, widened first so the product
        // cannot overflow int: 2000 ms at 8000 Hz gives 16000 frames. EXPECT lets the test go on
        // with the path even if the write failed.
        EXPECT_TRUE(WriteToneWave(path, format, qint64(ms) * format.sampleRate / 1000));
        return path;
    }

    QTemporaryDir dir;
    TestClock clock;
    std::shared_ptr<FakeAudioDevices> devices = std::make_shared<FakeAudioDevices>(clock);
    WaveAudioMci mci{devices};
};

} // namespace

TEST_F(WaveAudio, ARecordingIsSavedAsAPcmWaveFileOfWhatTheInputGaveWhilstItRan)
{
    ASSERT_EQ(send(QStringLiteral("open new type waveaudio alias po")), MciOk);
    ASSERT_EQ(send(QStringLiteral("seek po to start")), MciOk);
    // The rates agree with the format: 16 bits times one channel is 2 bytes a block, and 2 times
    // 8000 is 16000 bytes a second. The format is set before "record", and the capture device must
    // be opened in it.
    ASSERT_EQ(send(QStringLiteral("set po alignment 2 bitspersample 16 samplespersec 8000 channels 1 bytespersec 16000")),
              MciOk);
    ASSERT_EQ(send(QStringLiteral("record po")), MciOk);
    EXPECT_EQ(devices->captureFormats, (std::vector<PcmFormat>{{8000, 16, 1}}));
    clock.advance(1500);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("recording"));
    EXPECT_EQ(query(QStringLiteral("status po length")), QStringLiteral("1500"));
    ASSERT_EQ(send(QStringLiteral("set po time format bytes")), MciOk);
    // The same 1500 ms in bytes: 1500 times 16000 bytes a second, over 1000, is 24000.
    EXPECT_EQ(query(QStringLiteral("status po length")), QStringLiteral("24000"));

    // Five paused seconds are not recorded.
    ASSERT_EQ(send(QStringLiteral("pause po")), MciOk);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("paused"));
    clock.advance(5000);
    ASSERT_EQ(send(QStringLiteral("resume po")), MciOk);
    clock.advance(500);
    ASSERT_EQ(send(QStringLiteral("stop po")), MciOk);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("stopped"));
    // Only the 1500 ms before the pause and the 500 ms after it count: 2000 ms at 16000 bytes a
    // second is 32000 bytes. The 5000 paused ms add nothing.
    EXPECT_EQ(query(QStringLiteral("status po length")), QStringLiteral("32000"));

    // A path with blanks runs to the end of the command.
    const QString path = dir.filePath(QStringLiteral("My Take.wav"));
    // The path is sent unquoted although it holds a blank.
    ASSERT_EQ(send(QStringLiteral("save po ") + path), MciOk);
    const QByteArray header("RIFF\x24\x7d\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00"
                            "\x80\x3e\x00\x00\x02\x00\x10\x00"
                            "data\x00\x7d\x00\x00",
                            44);
    // After the 44-byte header come 2000 recorded ms at 8000 Hz, which is 16000 samples, the last
    // argument given.
    EXPECT_EQ(readAll(path), header + ToneBytes({8000, 16, 1}, 440, 0, 16000));

    // The recording plays back from the device too.
    ASSERT_EQ(send(QStringLiteral("play po")), MciOk);
    clock.advance(2000);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("stopped"));
    // The position is still reported in bytes, so reaching the end of the 2000 ms take shows
    // 32000.
    EXPECT_EQ(query(QStringLiteral("status po position")), QStringLiteral("32000"));
}

TEST_F(WaveAudio, AFileIsPlayedAtTheClocksPacePausedSoughtAndStopsAtItsEnd)
{
    // The file has 2000 ms of 8-bit mono at 8000 Hz: 16000 frames of one byte each.
    const QString path = toneFile(QStringLiteral("Lesson 1.wav"), {8000, 8, 1}, 2000);
    ASSERT_EQ(send(QStringLiteral("open ") + path + QStringLiteral(" alias po")), MciOk);
    EXPECT_EQ(query(QStringLiteral("status po length")), QStringLiteral("2000"));
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("stopped"));

    ASSERT_EQ(send(QStringLiteral("play po")), MciOk);
    EXPECT_EQ(devices->playbackFormats, (std::vector<PcmFormat>{{8000, 8, 1}}));
    clock.advance(500);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("playing"));
    EXPECT_EQ(query(QStringLiteral("status po position")), QStringLiteral("500"));
    ASSERT_EQ(send(QStringLiteral("pause po")), MciOk);
    clock.advance(1000);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("paused"));
    EXPECT_EQ(query(QStringLiteral("status po position")), QStringLiteral("500"));
    // "play" goes on after a pause.
    ASSERT_EQ(send(QStringLiteral("play po")), MciOk);
    // The playback resumes at 500 ms, so 1499 ms more reaches 1999 and it is still playing. The
    // next millisecond reaches the length, and the mode turns to stopped at exactly 2000.
    clock.advance(1499);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("playing"));
    clock.advance(1);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("stopped"));
    EXPECT_EQ(query(QStringLiteral("status po position")), QStringLiteral("2000"));

    // A seek while playing ends the playback where it sets the position;
    // "play" starts from there.
    ASSERT_EQ(send(QStringLiteral("seek po to 250")), MciOk);
    ASSERT_EQ(send(QStringLiteral("play po")), MciOk);
    clock.advance(250);
    ASSERT_EQ(send(QStringLiteral("seek po to 1000")), MciOk);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("stopped"));
    EXPECT_EQ(query(QStringLiteral("status po position")), QStringLiteral("1000"));
    ASSERT_EQ(send(QStringLiteral("seek po to 99999")), MciOk);
    // A seek past the end is clamped to the length, 2000 ms.
    EXPECT_EQ(query(QStringLiteral("status po position")), QStringLiteral("2000")) << "cut to the length";
    ASSERT_EQ(send(QStringLiteral("set po time format bytes")), MciOk);
    ASSERT_EQ(send(QStringLiteral("seek po to 801")), MciOk);
    // With one byte a frame, an odd byte offset such as 801 is a whole frame and is kept as given.
    EXPECT_EQ(query(QStringLiteral("status po position")), QStringLiteral("801"));
    ASSERT_EQ(send(QStringLiteral("close all")), MciOk);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("(none)"));
}

TEST_F(WaveAudio, WithoutASoundCardRecordAndPlayAreRefusedAndNothingHangs)
{
    devices->inputPresent = false;
    devices->outputPresent = false;
    ASSERT_EQ(send(QStringLiteral("open new type waveaudio alias po")), MciOk);
    // Opening a new recording succeeds without an input device. Only "record" is refused, and the
    // mode stays stopped instead of showing recording.
    EXPECT_EQ(send(QStringLiteral("record po")), MciHardwareError);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("stopped"));
    EXPECT_EQ(send(QStringLiteral("close all")), MciOk);

    const QString path = toneFile(QStringLiteral("a.wav"), {11025, 16, 2}, 100);
    ASSERT_EQ(send(QStringLiteral("open ") + path + QStringLiteral(" alias po")), MciOk);
    // The play device is opened in the file's format, 11025 Hz, 16-bit stereo, and is refused the
    // same way when no output is present.
    EXPECT_EQ(send(QStringLiteral("play po")), MciHardwareError);
    EXPECT_EQ(query(QStringLiteral("status po mode")), QStringLiteral("stopped"));
}

TEST_F(WaveAudio, CommandsThatDoNotFitAreRefusedAndLeaveTheReply)
{
    const QString wave = toneFile(QStringLiteral("b.wav"), {8000, 8, 1}, 100);
    QFile text(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The text file is long enough to hold a header, but it is not a wave file, so opening it is
    // refused like a missing file.
    text.write("not a wave file, long enough to be read as one");
    text.close();

    struct Case {
        QString before;
        QString command;
        int result;
    };
    // "open  alias po" gives an empty file name. In the first format case, two 16-bit channels
    // make 4-byte blocks, not the alignment of 2 that is given.
    const Case cases[] = {
        {{}, QStringLiteral("status po mode"), MciInvalidDevice},
        {{}, QStringLiteral("play po"), MciInvalidDevice},
        {{}, QStringLiteral("close po"), MciInvalidDevice},
        {{}, QStringLiteral("open  alias po"), MciBadParameter},
        {{}, QStringLiteral("open ") + dir.filePath(QStringLiteral("missing.wav")) + QStringLiteral(" alias po"),
         MciFileNotFound},
        {{}, QStringLiteral("open ") + text.fileName() + QStringLiteral(" alias po"), MciFileNotFound},
        {{}, QStringLiteral("frobnicate po"), MciInvalidDevice},
        {QStringLiteral("open new type waveaudio alias po"), QStringLiteral("open new type waveaudio alias po"),
         MciNotReady},
        {QStringLiteral("open new type waveaudio alias po"), QStringLiteral("frobnicate po"), MciUnrecognizedCommand},
        {QStringLiteral("open new type waveaudio alias po"), QStringLiteral("status xx mode"), MciInvalidDevice},
        {QStringLiteral("open new type waveaudio alias po"), QStringLiteral("status po volume"), MciBadParameter},
        // Nothing recorded yet, nothing to save or play.
        {QStringLiteral("open new type waveaudio alias po"), QStringLiteral("save po ") + dir.filePath(QStringLiteral("x.wav")),
         MciFileNotSaved},
        {QStringLiteral("open new type waveaudio alias po"), QStringLiteral("play po"), MciFileNotFound},
        // The block and byte rates given must agree with the format.
        {QStringLiteral("open new type waveaudio alias po"),
         QStringLiteral("set po alignment 2 bitspersample 16 samplespersec 8000 channels 2 bytespersec 32000"),
         MciBadParameter},
        {QStringLiteral("open new type waveaudio alias po"),
         QStringLiteral("set po alignment 3 bitspersample 24 samplespersec 8000 channels 1 bytespersec 24000"),
         MciBadParameter},
        {QStringLiteral("open new type waveaudio alias po"), QStringLiteral("set po time format frames"),
         MciBadParameter},
        // A file opened to play takes no format and cannot record or save.
        {QStringLiteral("open ") + wave + QStringLiteral(" alias po"),
         QStringLiteral("set po alignment 1 bitspersample 8 samplespersec 8000 channels 1 bytespersec 8000"),
         MciNotReady},
        {QStringLiteral("open ") + wave + QStringLiteral(" alias po"), QStringLiteral("record po"), MciNotReady},
        {QStringLiteral("open ") + wave + QStringLiteral(" alias po"), QStringLiteral("save po ") + wave,
         MciFileNotSaved},
        {QStringLiteral("open ") + wave + QStringLiteral(" alias po"), QStringLiteral("seek po to -5"),
         MciBadParameter},
    };
    for (const Case &c : cases) {
        // Each case starts with nothing open. The result is ignored because in the first cases
        // nothing was open to close.
        send(QStringLiteral("close all"));
        if (!c.before.isEmpty()) {
            // A setup command that fails stops the test, since the case after it would not mean
            // anything.
            ASSERT_EQ(send(c.before), MciOk) << c.before.toStdString();
        }
        QString reply = QStringLiteral("kept");
        EXPECT_EQ(mci.sendString(c.command, reply), c.result) << c.command.toStdString();
        // Every refusal must leave the caller's reply exactly as it was.
        EXPECT_EQ(reply, QStringLiteral("kept")) << c.command.toStdString();
    }
}
