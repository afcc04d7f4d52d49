// The setup dialog's rules apart from its controls: which files play,
// the points taken from the slider, the playback's slider grab and end,
// and when closing writes the chosen file's segment file.
#include "coursework/acc_segments.h"
#include "coursework/acc_setup_session.h"
#include "coursework/coursework_state.h"
#include "support/test_console.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class SetupSession : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(folder())); }
    QString folder() const { return QDir(t.folder()).filePath(QStringLiteral("C/Course")); }
    QString path(const char *name) const { return QDir(folder()).filePath(QLatin1String(name)); }
    // A tone of so many seconds (8 kHz, 8 bits, mono).
    QString wave(const char *name, int seconds)
    {
        EXPECT_TRUE(WriteToneWave(path(name), {8000, 8, 1}, qint64(seconds) * 8000));
        return path(name);
    }
    void write(const char *name, const QByteArray &bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const char *name)
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    AccSegmentTable &table() { return t->coursework.AccSegments; }
    // The point at a second of a stopped playback.
    void pointAt(AccSetupSession &s, int second, int segment, bool pointA)
    {
        s.stop();
        s.sliderMoved(second);
        ASSERT_TRUE(s.setPoint(segment, pointA)) << second;
    }
    void close(AccSetupSession &s) { s.close(QStringLiteral("C:"), folder(), folder()); }

    TestConsole t;
};

} // namespace

TEST_F(SetupSession, OnlyAWaveOrMp3FileThatExistsPlays)
{
    wave("tone.wav", 3);
    write("notes.txt", "text");
    QFile::copy(path("tone.wav"), path("a.b.mp3"));
    write("broken.wav", "not a wave");
    struct Case {
        QString path;
        AccSetupSession::FileChoice choice;
    };
    const Case cases[] = {
        {path("notes.txt"), AccSetupSession::FileChoice::NotPlayable},
        // The extension is all after the first dot: BMP3.
        {path("a.b.mp3"), AccSetupSession::FileChoice::NotPlayable},
        {path("gone.wav"), AccSetupSession::FileChoice::NotPlayable},
        {path("broken.wav"), AccSetupSession::FileChoice::NotPlayable},
        {path("tone.wav"), AccSetupSession::FileChoice::Playing},
    };
    AccSetupSession s(t.console());
    for (const Case &k : cases) {
        EXPECT_EQ(s.chooseFile(k.path), k.choice) << k.path.toStdString();
        const bool plays = k.choice == AccSetupSession::FileChoice::Playing;
        EXPECT_EQ(s.pointsEnabled(), plays) << k.path.toStdString();
        EXPECT_EQ(s.stopEnabled(), plays) << k.path.toStdString();
        EXPECT_FALSE(s.playEnabled()) << k.path.toStdString();
        EXPECT_EQ(s.segmentFilePath(), plays ? path("tone.MAT") : QString()) << k.path.toStdString();
    }
    EXPECT_EQ(s.lengthSecond(), 3);
    EXPECT_EQ(s.sliderSecond(), 0);
}

TEST_F(SetupSession, WithoutASoundOutputAFileLoadsButDoesNotPlay)
{
    wave("tone.wav", 3);
    t.sound.devices->outputPresent = false;
    AccSetupSession s(t.console());
    EXPECT_EQ(s.chooseFile(path("tone.wav")), AccSetupSession::FileChoice::OutputRefused);
    EXPECT_TRUE(s.pointsEnabled());
    EXPECT_TRUE(s.playEnabled());
    EXPECT_FALSE(s.play());
    EXPECT_EQ(s.playState(), AccSetupSession::Stopped);
}

TEST_F(SetupSession, PointsComeFromTheSliderAndBMovesTheSelectionOn)
{
    wave("long.wav", 75);
    AccSetupSession s(t.console());
    ASSERT_EQ(s.chooseFile(path("long.wav")), AccSetupSession::FileChoice::Playing);
    pointAt(s, 70, 1, true);
    pointAt(s, 5, 1, false);
    EXPECT_EQ(table()[0].A, (AccPoint{1, 10}));
    EXPECT_EQ(table()[0].B, (AccPoint{0, 5}));
    const std::tuple<int, bool, int> moves[] = {{1, true, 1}, {1, false, 2}, {19, false, 20}, {20, false, 1},
                                                {20, true, 20}};
    for (const auto &[segment, pointA, next] : moves)
        EXPECT_EQ(AccSetupSession::selectionAfterPoint(segment, pointA), next) << segment << pointA;
}

TEST_F(SetupSession, GrabbingTheSliderPausesAndPlaybackGoesOnFromWhereItIsLetGo)
{
    wave("tone.wav", 10);
    AccSetupSession s(t.console());
    ASSERT_EQ(s.chooseFile(path("tone.wav")), AccSetupSession::FileChoice::Playing);
    t.clock().advance(2000);
    s.tick();
    EXPECT_EQ(s.positionSecond(), 2);
    EXPECT_EQ(s.sliderSecond(), 2);
    s.sliderPressed();
    EXPECT_EQ(s.playState(), AccSetupSession::Stopped);
    s.sliderMoved(7);
    EXPECT_EQ(s.positionSecond(), 7);
    EXPECT_TRUE(s.sliderReleased());
    EXPECT_EQ(s.playState(), AccSetupSession::Playing);
    t.clock().advance(1000);
    s.tick();
    EXPECT_EQ(s.positionSecond(), 8);
    // Dragged while stopped, the slider only moves the position.
    s.stop();
    s.sliderPressed();
    s.sliderMoved(4);
    EXPECT_TRUE(s.sliderReleased());
    EXPECT_EQ(s.playState(), AccSetupSession::Stopped);
    // Played to the end: stopped with the slider and position at the
    // length; the next play starts from the beginning.
    EXPECT_TRUE(s.play());
    t.clock().advance(7000);
    s.tick();
    EXPECT_EQ(s.playState(), AccSetupSession::Stopped);
    EXPECT_EQ(s.sliderSecond(), 10);
    EXPECT_EQ(s.positionSecond(), 10);
    EXPECT_TRUE(s.play());
    EXPECT_EQ(s.sliderSecond(), 0);
}

TEST_F(SetupSession, ClosingWritesTheSegmentsThatStandAndAnotherFileKeepsThePointsSetBefore)
{
    wave("one.wav", 20);
    wave("two.wav", 20);
    write("two.MAT", "made by an earlier run");
    {
        AccSetupSession s(t.console());
        ASSERT_EQ(s.chooseFile(path("one.wav")), AccSetupSession::FileChoice::Playing);
        pointAt(s, 12, 1, true);
        close(s);
    }
    QByteArray expected(1024, '\0');
    expected[2] = 0;
    expected[3] = 0;
    expected[4] = 12;
    expected[16] = 1;
    expected[20] = 12;
    expected[32] = char(0xFF);
    EXPECT_EQ(read("one.MAT").toHex(), expected.toHex());
    EXPECT_EQ(t->coursework.AccSetupFolder, folder());

    // Chosen without a point set: the segments that stand go to two.MAT.
    {
        AccSetupSession s(t.console());
        ASSERT_EQ(s.chooseFile(path("two.wav")), AccSetupSession::FileChoice::Playing);
        close(s);
    }
    EXPECT_EQ(read("two.MAT").toHex(), expected.toHex());
    // A point set on one.wav, then two.wav chosen: one.MAT keeps it, and
    // the table that stands goes to two.MAT at the close.
    {
        AccSetupSession s(t.console());
        ASSERT_EQ(s.chooseFile(path("one.wav")), AccSetupSession::FileChoice::Playing);
        pointAt(s, 3, 2, false);
        ASSERT_EQ(s.chooseFile(path("two.wav")), AccSetupSession::FileChoice::Playing);
        close(s);
    }
    QByteArray two = expected;
    two[32] = 0;
    two[33] = 1; // segment 2, 00:00 to 00:03
    two[36] = 3;
    two[48] = 1;
    two[49] = 1;
    two[52] = 3;
    two[64] = char(0xFF);
    EXPECT_EQ(read("one.MAT").toHex(), two.toHex());
    EXPECT_EQ(read("two.MAT").toHex(), two.toHex());
    // Cleared: the chosen file's segment file is deleted.
    {
        AccSetupSession s(t.console());
        ASSERT_EQ(s.chooseFile(path("one.wav")), AccSetupSession::FileChoice::Playing);
        s.clearSegments();
        close(s);
    }
    EXPECT_FALSE(QFileInfo::exists(path("one.MAT")));
    // Cleared with no file chosen: nothing is written anywhere.
    {
        AccSetupSession s(t.console());
        s.clearSegments();
        table()[0] = {{0, 1}, {0, 2}};
        close(s);
    }
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.MAT")}).contains(QStringLiteral("two.MAT")));
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*.MAT")}).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral(".MAT"))));
}
