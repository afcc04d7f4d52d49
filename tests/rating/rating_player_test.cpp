// The rating dialogs' way with the media player: lengths rounded a half
// to the even second, a position set before every play, the slider's
// seeks, and the poll that ends a playback; on a player that logs what it
// is asked, and on the real one over fake devices.
#include "platform/clock.h"
#include "platform/media_player.h"
#include "rating/rating_player.h"
#include "support/fake_audio_devices.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Logs the calls; its length, position and end are the test's.
class LoggingPlayer : public MediaPlayer {
public:
    explicit LoggingPlayer(QStringList &log) : log_(log) {}
    bool load(const QString &) override
    {
        log_ << QStringLiteral("load");
        return true;
    }
    double lengthSeconds() const override { return length; }
    double positionSeconds() override { return position; }
    void seek(double seconds) override { log_ << QStringLiteral("seek %1").arg(seconds); }
    bool play() override
    {
        log_ << QStringLiteral("play");
        return !refuses;
    }
    void pause() override { log_ << QStringLiteral("pause"); }
    void stop() override { log_ << QStringLiteral("stop"); }
    bool isStopped() override { return ended; }

    double length = 0;
    double position = 0;
    bool ended = false;
    // The sound output refuses to play.
    bool refuses = false;

private:
    QStringList &log_;
};

class RatingPlayback : public ::testing::Test {
protected:
    QString file(const char *name)
    {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }

    QTemporaryDir dir;
    QStringList log;
    LoggingPlayer *fake = new LoggingPlayer(log);
    RatingPlayer player{std::unique_ptr<MediaPlayer>(fake)};
};

} // namespace

TEST(RatingSeconds, AHalfGoesToTheEvenSecond)
{
    const std::pair<double, int> cases[] = {{0.0, 0}, {0.4, 0}, {0.5, 0}, {0.51, 1}, {1.5, 2},
                                            {2.5, 2}, {2.6, 3}, {3.5, 4}, {59.49, 59}};
    for (const auto &[seconds, whole] : cases)
        EXPECT_EQ(WholeSeconds(seconds), whole) << seconds;
}

TEST_F(RatingPlayback, AnItemIsLoadedAndPlayedFromASetPosition)
{
    fake->length = 4.5;
    player.loadItem(file("a.mp3"));
    EXPECT_EQ(player.lengthSeconds(), 4);
    EXPECT_THAT(log, ElementsAre("pause", "load", "seek 0", "play"));
    EXPECT_TRUE(player.polling());

    // The poll follows the position; the end runs the stop step and puts
    // the slider at its maximum.
    fake->position = 2.5;
    player.poll();
    EXPECT_EQ(player.sliderSecond(), 2);
    fake->position = 4.5;
    fake->ended = true;
    log.clear();
    player.poll();
    EXPECT_FALSE(player.polling());
    EXPECT_EQ(player.sliderSecond(), 4);
    EXPECT_EQ(player.positionSecond(), 4);
    EXPECT_THAT(log, ElementsAre("pause"));

    // Played again from the end: back to the start, the position set
    // before the play.
    fake->ended = false;
    log.clear();
    player.play();
    EXPECT_THAT(log, ElementsAre("seek 4", "seek 0", "play"));
    EXPECT_EQ(player.sliderSecond(), 0);

    // A slider moved while stopped seeks; while playing it does not.
    player.stop();
    log.clear();
    player.sliderMoved(3);
    player.play();
    player.sliderMoved(1);
    EXPECT_THAT(log, ElementsAre("seek 3", "seek 3", "play"));
}

TEST_F(RatingPlayback, AFileUnderHalfASecondHasNoLengthAndAMissingOneIsNotLoaded)
{
    fake->length = 0.4;
    player.loadItem(file("short.wav"));
    EXPECT_EQ(player.lengthSeconds(), 0);
    EXPECT_EQ(player.sliderSecond(), 0);
    EXPECT_THAT(log, ElementsAre("pause", "load", "seek 0", "seek 0", "play"));

    log.clear();
    player.loadItem(dir.filePath(QStringLiteral("missing.wav")));
    EXPECT_THAT(log, ElementsAre("pause"));
    EXPECT_FALSE(player.polling());
}

TEST_F(RatingPlayback, APlayTheOutputRefusesIsNotPolled)
{
    fake->length = 3;
    fake->refuses = true;
    player.loadItem(file("a.wav"));
    EXPECT_TRUE(player.loaded());
    EXPECT_FALSE(player.polling());
    EXPECT_FALSE(player.play());
    fake->refuses = false;
    EXPECT_TRUE(player.play());
    EXPECT_TRUE(player.polling());
}

TEST(RatingPlaybackDevice, AWaveFilePlaysToItsEndOnTheClock)
{
    QTemporaryDir dir;
    TestClock clock;
    const QString wave = dir.filePath(QStringLiteral("three.wav"));
    ASSERT_TRUE(WriteToneWave(wave, {8000, 8, 1}, 3 * 8000));

    RatingPlayer player(MakeMediaPlayer(std::make_shared<FakeAudioDevices>(clock)));
    player.loadItem(wave);
    EXPECT_EQ(player.lengthSeconds(), 3);
    clock.advance(1600);
    player.poll();
    EXPECT_EQ(player.sliderSecond(), 2) << "1.6 s rounds to 2";
    EXPECT_TRUE(player.polling());
    clock.advance(1400);
    player.poll();
    EXPECT_FALSE(player.polling());
    EXPECT_EQ(player.sliderSecond(), 3);
}
