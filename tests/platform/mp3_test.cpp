// MP3 on the console: the sound input recorded straight to MP3 at 128
// kbit/s by libmp3lame and decoded back by libmpg123, on fake devices run
// by a test clock, so no sound card is needed; the recording's events, its
// pauses, and an input that is not there.
#include "platform/clock.h"
#include "platform/mp3_decoder.h"
#include "platform/mp3_encoder.h"
#include "platform/mp3_recording.h"
#include "support/fake_audio_devices.h"
#include "support/run_events.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// One MPEG-1 layer III frame holds 1152 samples a channel.
constexpr qint64 FrameSamples = 1152;

class Mp3 : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }

    // Records so many milliseconds of the tone, paused in between as asked.
    void record(const QString &file, int firstMs, int pausedMs = 0, int secondMs = 0)
    {
        recording.start(file, 128000);
        ASSERT_TRUE(runEventsUntil([&] { return started == 1; }));
        clock.advance(firstMs);
        if (pausedMs > 0) {
            recording.pause();
            clock.advance(pausedMs);
            recording.resume();
            clock.advance(secondMs);
        }
        recording.stop();
    }

    QTemporaryDir dir;
    TestClock clock;
    std::shared_ptr<FakeAudioDevices> devices = std::make_shared<FakeAudioDevices>(clock);
    Mp3Recording recording{devices};
    // What the recording reported.
    int started = 0;
    std::vector<Mp3Recording::Failure> failures;
    std::vector<qint64> sizes;
    std::vector<qint64> lengths;
    QMetaObject::Connection connections[4] = {
        QObject::connect(&recording, &Mp3Recording::started, [this] { ++started; }),
        QObject::connect(&recording, &Mp3Recording::failed,
                         [this](Mp3Recording::Failure f) { failures.push_back(f); }),
        QObject::connect(&recording, &Mp3Recording::sizeChanged, [this](qint64 b) { sizes.push_back(b); }),
        QObject::connect(&recording, &Mp3Recording::lengthChanged, [this](qint64 ms) { lengths.push_back(ms); }),
    };
};

} // namespace

TEST_F(Mp3, TwoSecondsOfToneComeBackAsTwoSecondsWithinOneFrame)
{
    record(path("take.mp3"), 2000);
    EXPECT_EQ(devices->captureFormats, (std::vector<PcmFormat>{Mp3Recording::InputFormat}));
    EXPECT_FALSE(recording.isRecording());
    EXPECT_TRUE(failures.empty());
    ASSERT_FALSE(lengths.empty());
    EXPECT_EQ(lengths.back(), 2000);
    const qint64 fileSize = QFile(path("take.mp3")).size();
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), fileSize) << "the last size is the finished file's";
    // 128 kbit/s: 16000 bytes a second, give or take a frame and the tag.
    EXPECT_NEAR(double(fileSize), 32000.0, 1500.0);

    auto mp3 = Mp3File::open(path("take.mp3"));
    ASSERT_TRUE(mp3);
    EXPECT_EQ(mp3->format(), (PcmFormat{44100, 16, 2}));
    const qint64 samples = mp3->size() / mp3->format().blockAlign();
    EXPECT_LE(std::abs(samples - 88200), FrameSamples) << samples;
    EXPECT_NEAR(double(mp3->lengthMs()), 2000.0, 1000.0 * FrameSamples / 44100);

    // All of it decodes, and it is the tone: loud, not silence.
    const QByteArray pcm = mp3->readAll();
    EXPECT_EQ(pcm.size(), mp3->size());
    qint64 peak = 0;
    for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
        peak = std::max<qint64>(peak, std::abs(qFromLittleEndian<qint16>(pcm.constData() + i)));
    EXPECT_GT(peak, 10000);

    // A seek lands on a sample frame and reads on from there.
    ASSERT_TRUE(mp3->seek(44100 * 4 + 3));
    EXPECT_EQ(mp3->pos(), 44100 * 4);
    EXPECT_EQ(mp3->read(400).size(), 400);
}

TEST_F(Mp3, PausedTimeIsNotRecorded)
{
    record(path("paused.mp3"), 1000, 5000, 1000);
    EXPECT_EQ(lengths.back(), 2000);
    auto mp3 = Mp3File::open(path("paused.mp3"));
    ASSERT_TRUE(mp3);
    EXPECT_LE(std::abs(mp3->size() / 4 - 88200), FrameSamples);
}

TEST_F(Mp3, WithoutASoundInputTheRecordingFailsAndLeavesNoOldRecording)
{
    {
        QFile old(path("none.mp3"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier take");
    }
    devices->inputPresent = false;
    recording.start(path("none.mp3"), 128000);
    ASSERT_TRUE(runEventsUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<Mp3Recording::Failure>{Mp3Recording::Failure::NoSoundInput});
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(recording.isRecording());
    EXPECT_FALSE(QFile::exists(path("none.mp3"))) << "an earlier take is never taken for this one";
    recording.stop();
    EXPECT_TRUE(lengths.empty());
}

TEST_F(Mp3, AFileThatCannotBeWrittenEndsTheRecording)
{
    recording.start(dir.filePath(QStringLiteral("no/such/folder/x.mp3")), 128000);
    ASSERT_TRUE(runEventsUntil([&] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<Mp3Recording::Failure>{Mp3Recording::Failure::FileNotWritten});
    EXPECT_EQ(started, 0);
}

TEST(Mp3Encoder, TheConsolesFormatsEncodeAndOthersAreRefused)
{
    EXPECT_TRUE(Mp3EncoderAvailable());
    EXPECT_TRUE(Mp3Encoder::create({44100, 16, 2}, 128000));
    EXPECT_TRUE(Mp3Encoder::create({22050, 8, 1}, 64000));
    EXPECT_FALSE(Mp3Encoder::create({44100, 24, 2}, 128000));
    EXPECT_FALSE(Mp3Encoder::create({44100, 16, 2}, 127000)) << "no such bit rate";
}

TEST(Mp3File, WhatIsNotMp3DoesNotOpen)
{
    QTemporaryDir dir;
    QFile text(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4000, 'x'));
    text.close();
    EXPECT_FALSE(Mp3File::open(text.fileName()));
    EXPECT_FALSE(Mp3File::open(dir.filePath(QStringLiteral("missing.mp3"))));
}
