// The MP3 recorder window in the running console, with the MP3 encoder
// present: the recorder items open it in place of the WAV recorder; the
// teacher records (the fake tone, timed by the test clock), plays back,
// pauses, names the MP3 file the take is copied to, and closes it, which
// never asks. The files on disk are decoded back.
#include "recorder_lab.h"

#include "core/folder_state.h"
#include "core/runtime_state.h"
#include "panel/panel_state.h"
#include "platform/media_player.h"
#include "platform/mp3_decoder.h"
#include "rating/rating_state.h"
#include "rating/recorder_form.h"
#include "rating/recorder_form_v2.h"
#include "recorders/recorders_state.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Mp3Recorder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.start(true));
        ASSERT_TRUE(c().runtime.Mp3RecorderAvailable);
        ASSERT_TRUE(lab.clickFunction(2));
        ASSERT_TRUE(lab.clickItem(2, 4));
        ASSERT_NE(form(), nullptr);
        ASSERT_TRUE(form()->isVisible());
        EXPECT_EQ(lab.wav(), nullptr);
    }
    Console &c() { return lab.c(); }
    RecorderForm_V2 *form() { return lab.mp3(); }
    QToolButton *button(int index) { return form()->Button(index); }
    QSlider *slider() { return form()->PosSlider(); }
    QString len() { return form()->LenLabel()->text(); }
    QString pos() { return form()->PosLabel()->text(); }
    QString temporary() { return QDir(c().folders.WorkTempFolder).filePath(QStringLiteral("TempMp3Rec.mp3")); }
    std::vector<bool> working()
    {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(button(i)->isEnabled());
        return out;
    }
    // Starts a recording and waits for its start.
    void record()
    {
        ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
        EXPECT_EQ(working(), (std::vector<bool>{false, false, false, false})) << "until it has started";
        ASSERT_TRUE(lab.runUntil([&] { return button(StopButtonIndex)->isEnabled(); }));
        EXPECT_EQ(working(), (std::vector<bool>{true, true, false, false}));
    }
    void recordMs(int ms)
    {
        record();
        lab.clock().advance(ms);
        ASSERT_TRUE(lab.click(button(StopButtonIndex)));
    }
    qint64 decodedMs(const QString &path)
    {
        auto file = Mp3File::open(path);
        return file ? file->lengthMs() : -1;
    }

    RecorderLab lab;
};

} // namespace

TEST_F(Mp3Recorder, ATakeIsRecordedToMp3AndCopiedToTheNamedFile)
{
    EXPECT_EQ(working(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(slider()->isEnabled());
    EXPECT_FALSE(form()->BrowseButton()->isEnabled());
    EXPECT_TRUE(c().recorders.RecorderWindowOpen);

    record();
    EXPECT_EQ(form()->LabelSize()->text(), QStringLiteral("Size in bytes: 0"));
    lab.clock().advance(2500);
    ASSERT_TRUE(lab.runUntil([&] { return len() == QStringLiteral("00 : 00 : 02"); }));
    EXPECT_NE(form()->LabelSize()->text(), QStringLiteral("Size in bytes: 0"));
    ASSERT_TRUE(lab.click(button(StopButtonIndex)));
    EXPECT_EQ(working(), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(slider()->isEnabled());
    EXPECT_EQ(slider()->maximum(), 2) << "2.5 s cut to whole seconds";
    EXPECT_TRUE(form()->BrowseButton()->isEnabled());
    EXPECT_EQ(form()->LabelSize()->text(), QStringLiteral("Size in bytes: %1").arg(QFile(temporary()).size()));
    EXPECT_NEAR(double(decodedMs(temporary())), 2500.0, 27.0);
    EXPECT_EQ(lab.devices().captureFormats.back(), (PcmFormat{44100, 16, 2}));

    // Named without an extension, the copy gets ".mp3"; the folder is kept
    // for the next naming, and nothing asks before a file is replaced.
    const QString folder = QDir(lab.app().folder()).filePath(QStringLiteral("Mp3"));
    QDir().mkpath(folder);
    QString answer = QDir(folder).filePath(QStringLiteral("Lesson"));
    QString offeredFolder;
    c().saveFileResponder = [&](const QString &in, const QString &filter, const QString &name) {
        offeredFolder = in;
        EXPECT_EQ(filter, QStringLiteral("MP3 format (*.mp3);;All files (*.*)"));
        EXPECT_TRUE(name.isEmpty());
        return answer;
    };
    ASSERT_TRUE(lab.click(form()->BrowseButton()));
    const QString lesson = QDir(folder).filePath(QStringLiteral("Lesson.mp3"));
    EXPECT_EQ(readAll(lesson), readAll(temporary()));
    EXPECT_EQ(form()->PathText()->text(), QStringLiteral("Lesson.mp3"));
    EXPECT_EQ(c().folders.RecSaveFolder, folder + QLatin1Char('/'));

    // A second naming that is cancelled copies the new take over the file
    // named before.
    recordMs(4200);
    EXPECT_NE(readAll(lesson), readAll(temporary()));
    answer.clear();
    ASSERT_TRUE(lab.click(form()->BrowseButton()));
    EXPECT_EQ(offeredFolder, folder + QLatin1Char('/'));
    EXPECT_EQ(readAll(lesson), readAll(temporary()));
    EXPECT_NEAR(double(decodedMs(lesson)), 4200.0, 27.0);

    // ".MP3" in capitals is kept as it is.
    answer = QDir(folder).filePath(QStringLiteral("Loud.MP3"));
    ASSERT_TRUE(lab.click(form()->BrowseButton()));
    EXPECT_TRUE(QFile::exists(answer));
    EXPECT_EQ(form()->PathText()->text(), QStringLiteral("Loud.MP3"));
}

TEST_F(Mp3Recorder, ATakeUnderTwoSecondsLeavesTheSliderOff)
{
    recordMs(1999);
    EXPECT_FALSE(slider()->isEnabled());
    recordMs(2000);
    EXPECT_TRUE(slider()->isEnabled());
    EXPECT_EQ(slider()->maximum(), 2);
}

TEST_F(Mp3Recorder, PlaybackFollowsTheClockAndAPausedPlaybackRestartsAtTheSlider)
{
    recordMs(6000);
    ASSERT_TRUE(lab.click(button(PlayButtonIndex)));
    EXPECT_EQ(working(), (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(form()->BrowseButton()->isEnabled());
    lab.clock().advance(2000);
    ASSERT_TRUE(lab.runUntil([&] { return pos() == QStringLiteral("00 : 00 : 02"); }));
    EXPECT_EQ(slider()->value(), 2);

    // Paused: the slider stays; paused again, playback starts at the
    // slider's second, not where it was paused.
    lab.clock().advance(700);
    ASSERT_TRUE(lab.click(button(PauseButtonIndex)));
    lab.clock().advance(3000);
    lab.runUntil([] { return false; });
    EXPECT_EQ(pos(), QStringLiteral("00 : 00 : 02"));
    ASSERT_TRUE(lab.click(button(PauseButtonIndex)));
    lab.clock().advance(1100);
    ASSERT_TRUE(lab.runUntil([&] { return pos() == QStringLiteral("00 : 00 : 03"); }));
    EXPECT_DOUBLE_EQ(c().rating.Mp3.Player->positionSeconds(), 3.1);

    // The end is not looked for: it stays playing until Stop.
    lab.clock().advance(10000);
    ASSERT_TRUE(lab.runUntil([&] { return pos() == QStringLiteral("00 : 00 : 06"); }));
    EXPECT_EQ(working(), (std::vector<bool>{true, true, false, false}));
    ASSERT_TRUE(lab.click(button(StopButtonIndex)));
    EXPECT_EQ(working(), (std::vector<bool>{false, false, true, true}));
    // Play at the end starts from the beginning.
    ASSERT_TRUE(lab.click(button(PlayButtonIndex)));
    EXPECT_EQ(pos(), QStringLiteral("00 : 00 : 00"));
    EXPECT_EQ(slider()->value(), 0);
}

TEST_F(Mp3Recorder, ClosingWhileRecordingStopsWithoutAQuestionAndKeepsTheTake)
{
    record();
    lab.clock().advance(3000);
    lab.closeBox(form());
    ASSERT_TRUE(lab.runUntil([&] { return form() == nullptr; }));
    EXPECT_TRUE(lab.messages().isEmpty());
    EXPECT_FALSE(c().panel.ItemButtonOn[2][4]);
    EXPECT_FALSE(c().panel.RecButtonOn);
    EXPECT_FALSE(c().recorders.RecorderWindowOpen);
    EXPECT_EQ(c().rating.RecorderState, 1);
    EXPECT_NEAR(double(decodedMs(temporary())), 3000.0, 27.0) << "the take stays in the temporary file";

    // The item opens it again; the item closes it too.
    ASSERT_TRUE(lab.clickItem(2, 4));
    ASSERT_NE(form(), nullptr);
    EXPECT_TRUE(form()->PathText()->text().isEmpty());
    ASSERT_TRUE(lab.clickItem(2, 4));
    ASSERT_TRUE(lab.runUntil([&] { return form() == nullptr; }));
}

TEST_F(Mp3Recorder, WithoutASoundInputRecordSaysSoAndNamingTheFileCopiesNothing)
{
    {
        QFile earlier(temporary());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("a take of an earlier lesson");
    }
    lab.devices().inputPresent = false;
    ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
    QStringList said;
    ASSERT_TRUE(lab.runUntil([&] { return !(said += lab.messages()).isEmpty(); }));
    EXPECT_EQ(said, QStringList{QStringLiteral("Open recording procedure failure.")});
    EXPECT_EQ(working(), (std::vector<bool>{false, false, false, true})) << "as it opened: Record, nothing to play";
    EXPECT_FALSE(slider()->isEnabled());
    EXPECT_FALSE(QFile::exists(temporary())) << "the earlier take is never offered as this one";

    const QString target = QDir(lab.app().folder()).filePath(QStringLiteral("Lesson.mp3"));
    c().saveFileResponder = [&](const QString &, const QString &, const QString &) { return target; };
    ASSERT_TRUE(lab.click(form()->BrowseButton()));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(lab.messages().isEmpty());
    EXPECT_EQ(form()->PathText()->text(), QStringLiteral("Lesson.mp3"));
}

// The lab chooses its recorder window: the MP3 one when the program folder
// holds the MP3 recorder's file and the encoder is there, the WAV one with
// its quality choice otherwise.
TEST(RecorderChoice, TheRecorderItemOpensTheWindowTheLabInstalled)
{
    struct Case {
        bool installed;
        bool encoder;
        bool mp3;
    };
    for (const Case k : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "installed " << k.installed << " encoder " << k.encoder);
        RecorderLab lab;
        ASSERT_TRUE(lab.start(k.installed, {}, k.encoder));
        ASSERT_TRUE(lab.clickFunction(2));
        ASSERT_TRUE(lab.clickItem(2, 4));
        EXPECT_EQ(lab.mp3() != nullptr, k.mp3);
        EXPECT_EQ(lab.wav() != nullptr, !k.mp3);
        QWidget *window = k.mp3 ? static_cast<QWidget *>(lab.mp3()) : static_cast<QWidget *>(lab.wav());
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
    }
}
