// The media player on fake devices run by a test clock: a WAV and an MP3
// file loaded by path, their length and position in seconds, play, pause,
// seek and stop, the end of a playback, and the files and outputs it
// cannot use.
#include "platform/clock.h"
#include "platform/media_player.h"
#include "platform/mp3_recording.h"
#include "support/fake_audio_devices.h"
#include "support/run_events.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Player : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three seconds of the tone, as a wave file and as MP3.
        ASSERT_TRUE(WriteToneWave(dir.filePath(QStringLiteral("three.wav")), {11025, 16, 1}, 3 * 11025));
        Mp3Recording recording(devices);
        bool started = false;
        QObject::connect(&recording, &Mp3Recording::started, [&] { started = true; });
        recording.start(dir.filePath(QStringLiteral("three.mp3")), 128000);
        ASSERT_TRUE(runEventsUntil([&] { return started; }));
        clock.advance(3000);
        recording.stop();
    }

    QTemporaryDir dir;
    TestClock clock;
    std::shared_ptr<FakeAudioDevices> devices = std::make_shared<FakeAudioDevices>(clock);
    std::unique_ptr<MediaPlayer> player = MakeMediaPlayer(devices);
};

} // namespace

TEST_F(Player, WaveAndMp3FilesPlayPauseSeekAndEnd)
{
    for (const char *name : {"three.wav", "three.mp3"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(player->load(dir.filePath(QLatin1String(name))));
        EXPECT_NEAR(player->lengthSeconds(), 3.0, 0.03);
        EXPECT_TRUE(player->isStopped()) << "loaded, not started";
        EXPECT_DOUBLE_EQ(player->positionSeconds(), 0.0);

        ASSERT_TRUE(player->play());
        clock.advance(1000);
        EXPECT_FALSE(player->isStopped());
        EXPECT_NEAR(player->positionSeconds(), 1.0, 0.001);
        player->pause();
        clock.advance(5000);
        EXPECT_FALSE(player->isStopped()) << "paused is not stopped";
        EXPECT_NEAR(player->positionSeconds(), 1.0, 0.001);
        ASSERT_TRUE(player->play());
        clock.advance(500);
        EXPECT_NEAR(player->positionSeconds(), 1.5, 0.001);

        // A seek while playing goes on playing from there.
        player->seek(0.25);
        EXPECT_NEAR(player->positionSeconds(), 0.25, 0.0015);
        clock.advance(250);
        // (Positions fall on whole sample frames: a millisecond may go.)
        EXPECT_NEAR(player->positionSeconds(), 0.5, 0.0015);
        player->stop();
        clock.advance(1000);
        EXPECT_TRUE(player->isStopped());
        EXPECT_NEAR(player->positionSeconds(), 0.5, 0.0015) << "stop keeps the position";

        // Played from 2 s on, it ends after the last second.
        player->seek(2.0);
        ASSERT_TRUE(player->play());
        clock.advance(990);
        EXPECT_FALSE(player->isStopped());
        clock.advance(30);
        EXPECT_TRUE(player->isStopped());
        EXPECT_NEAR(player->positionSeconds(), player->lengthSeconds(), 0.001);
        player->seek(99);
        EXPECT_NEAR(player->positionSeconds(), player->lengthSeconds(), 0.001) << "cut to the length";
    }
    EXPECT_EQ(devices->playbackFormats.front(), (PcmFormat{11025, 16, 1}));
    EXPECT_EQ(devices->playbackFormats.back(), (PcmFormat{44100, 16, 2})) << "MP3 decodes at its own rate";
}

TEST_F(Player, WhatItCannotPlayIsRefused)
{
    QFile text(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4000, 'x'));
    text.close();
    EXPECT_FALSE(player->load(text.fileName()));
    EXPECT_FALSE(player->load(dir.filePath(QStringLiteral("missing.wav"))));
    EXPECT_DOUBLE_EQ(player->lengthSeconds(), 0.0);
    EXPECT_FALSE(player->play()) << "nothing loaded";
    EXPECT_TRUE(player->isStopped());

    devices->outputPresent = false;
    ASSERT_TRUE(player->load(dir.filePath(QStringLiteral("three.wav"))));
    EXPECT_NEAR(player->lengthSeconds(), 3.0, 0.001);
    EXPECT_FALSE(player->play()) << "no sound output";
    EXPECT_TRUE(player->isStopped());
    player->seek(1.5);
    EXPECT_NEAR(player->positionSeconds(), 1.5, 0.001);
}
