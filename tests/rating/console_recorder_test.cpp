// The console recorder window in the running console: the teaching item
// opens it beside the console; the teacher records from the PC's input
// (the fake tone, timed by the test clock), pauses, stops, plays to the
// end, saves and opens files with the mouse, and the console asks before a
// take is lost. The commands to the wave-audio device, the files on disk
// and the window's labels and buttons are checked as the teacher sees them.
#include "recorder_lab.h"

#include "app/shutdown.h"
#include "core/advance_options.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/help_message_form.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/settings_file_names.h"
#include "core/text_variables.h"
#include "mainwin/main_form.h"
#include "mainwin/mouse_events.h"
#include "panel/panel_state.h"
#include "platform/wave_file.h"
#include "rating/rating_state.h"
#include "rating/recorder_form.h"
#include "recorders/recorders_state.h"
#include "support/modal_answerer.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ConsoleRecorder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lab.start());
        ASSERT_TRUE(lab.clickFunction(2));
        ASSERT_EQ(c().core.CurrentFunction, 2);
        ASSERT_TRUE(lab.clickItem(2, 4));
        ASSERT_NE(form(), nullptr);
        ASSERT_TRUE(form()->isVisible());
        lab.commands();
    }
    Console &c() { return lab.c(); }
    RecorderForm *form() { return lab.wav(); }
    QToolButton *button(int index) { return form()->Button(index); }
    QString len() { return form()->LenLabel()->text(); }
    QString pos() { return form()->PosLabel()->text(); }
    QSlider *slider() { return form()->PosSlider(); }
    QString text(const char *key) { return c().texts.value(key); }
    QString temporary() { return QDir(c().folders.WorkTempFolder).filePath(QStringLiteral("NewFile.wav")); }
    // Which buttons work, pause to record.
    std::vector<bool> working()
    {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(button(i)->isEnabled());
        return out;
    }
    // Records so many seconds of the tone with the control PC on.
    void recordSeconds(int seconds)
    {
        if (!lab.sourceOn(2)) {
            ASSERT_TRUE(lab.clickSource(2));
        }
        ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
        ASSERT_EQ(c().rating.RecorderState, 5);
        lab.clock().advance(seconds * 1000);
        ASSERT_TRUE(lab.click(button(StopButtonIndex)));
        ASSERT_EQ(c().rating.RecorderState, 2);
    }

    RecorderLab lab;
};

} // namespace

TEST_F(ConsoleRecorder, TheTeachingItemOpensItAndARecordingIsTakenPausedAndStopped)
{
    EXPECT_EQ(form()->windowTitle(), text("MStr_Recorder"));
    EXPECT_EQ(working(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(len(), QStringLiteral("00 : 00 : 00"));
    EXPECT_FALSE(slider()->isEnabled());
    EXPECT_EQ(c().rating.RecorderState, 1);
    EXPECT_TRUE(c().recorders.RecorderWindowOpen);
    EXPECT_TRUE(c().panel.ItemButtonOn[2][4]);
    EXPECT_TRUE(c().panel.RecButtonOn);
    EXPECT_FALSE(c().runtime.Mp3RecorderAvailable) << "no MP3 encoder in this lab";

    // Nobody hears the teacher and no source is on: nothing to record.
    ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_TeacherEarNoMusic")});
    EXPECT_TRUE(lab.commands().isEmpty());
    EXPECT_EQ(c().rating.RecorderState, 1);

    // With the control PC on it records in the quality of the options
    // (22050 Hz, 16 bits, stereo unless chosen otherwise).
    ASSERT_TRUE(lab.clickSource(2));
    ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
    EXPECT_THAT(lab.commands(), ElementsAre("close all", "close all", "open new type waveaudio alias po",
                                            "seek po to start", FormatCommand(22050, 16, 2), "record po"));
    EXPECT_EQ(c().rating.RecorderState, 5);
    EXPECT_EQ(working(), (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(form()->FileMenu()->isEnabled());
    EXPECT_EQ(form()->windowTitle(), text("MStr_Recorder") + QStringLiteral(" - NewFile.wav"));
    EXPECT_EQ(readAll(temporary()), EncodeWaveHeader(CanonicalWaveHeader({22050, 16, 2}, 0))) << "the placeholder";

    // The timer counts the seconds and shows the size.
    lab.clock().advance(3000);
    ASSERT_TRUE(lab.runUntil([&] { return len() == QStringLiteral("00 : 00 : 03"); }));
    EXPECT_EQ(form()->LenLabel()->toolTip(), QStringLiteral("  258.4 K bytes "));

    // Twenty paused seconds count for nothing, on the label and on disk.
    ASSERT_TRUE(lab.click(button(PauseButtonIndex)));
    lab.clock().advance(20000);
    ASSERT_TRUE(lab.runUntil([&] { return !form()->LenLabel()->toolTip().isEmpty(); }));
    lab.runUntil([] { return false; });
    EXPECT_EQ(len(), QStringLiteral("00 : 00 : 03"));
    ASSERT_TRUE(lab.click(button(PauseButtonIndex)));
    lab.clock().advance(2000);
    ASSERT_TRUE(lab.runUntil([&] { return len() == QStringLiteral("00 : 00 : 05"); }));

    ASSERT_TRUE(lab.click(button(StopButtonIndex)));
    const QString file = temporary();
    EXPECT_THAT(lab.actions(), ElementsAre("pause po", "resume po", "stop po", "save po " + file, "close all",
                                            "open " + file + " alias po"))
        << "the first two: the pause and resume above";
    const QByteArray samples = ToneBytes({22050, 16, 2}, 440, 0, 5 * 22050);
    EXPECT_EQ(readAll(file), EncodeWaveHeader(CanonicalWaveHeader({22050, 16, 2}, qint32(samples.size()))) + samples);
    EXPECT_EQ(c().rating.RecorderState, 2);
    EXPECT_TRUE(c().rating.RecordingUnsaved);
    EXPECT_EQ(working(), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(len(), QStringLiteral("00 : 00 : 05"));
    EXPECT_EQ(pos(), QStringLiteral("00 : 00 : 00"));
    EXPECT_TRUE(slider()->isEnabled());
    EXPECT_EQ(slider()->maximum(), 5);
    EXPECT_TRUE(form()->FileMenu()->isEnabled());
    EXPECT_TRUE(form()->SaveAction()->isEnabled());
    EXPECT_TRUE(form()->LenLabel()->toolTip().isEmpty());
}

TEST_F(ConsoleRecorder, PlaybackFollowsTheClockStopsAtTheEndWithinOneTickAndStartsAgain)
{
    recordSeconds(2);
    lab.commands();
    // Teaching: playing switches the control PC and the sound output on
    // when they are off, and leaves them on.
    ASSERT_TRUE(lab.clickSource(2));
    ASSERT_FALSE(lab.sourceOn(2));
    ASSERT_FALSE(c().panel.MOutButtonOn);
    ASSERT_TRUE(lab.click(button(PlayButtonIndex)));
    EXPECT_TRUE(lab.sourceOn(2));
    EXPECT_TRUE(c().panel.MOutButtonOn);
    EXPECT_THAT(lab.actions(), ElementsAre("seek po to 0", "play po"));
    EXPECT_EQ(c().rating.RecorderState, 4);
    EXPECT_EQ(working(), (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(form()->FileMenu()->isEnabled());

    // While it plays, a source other than the teacher's is refused.
    ASSERT_TRUE(lab.clickSource(6));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_PlayDisableChangeMusic")});
    EXPECT_FALSE(lab.sourceOn(6));

    lab.clock().advance(1000);
    ASSERT_TRUE(lab.runUntil([&] { return pos() == QStringLiteral("00 : 00 : 01"); }));
    EXPECT_EQ(slider()->value(), 1);
    // 950 ms on it still plays; 100 ms more and the next tick finds it
    // stopped: the slider at its end, the position the length.
    lab.clock().advance(950);
    lab.runUntil([] { return false; });
    EXPECT_EQ(c().rating.RecorderState, 4);
    lab.clock().advance(100);
    ASSERT_TRUE(lab.runUntil([&] { return c().rating.RecorderState == 3; }));
    EXPECT_EQ(slider()->value(), 2);
    EXPECT_EQ(pos(), len());
    EXPECT_EQ(working(), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(form()->FileMenu()->isEnabled());

    // Play again: from the beginning.
    lab.commands();
    ASSERT_TRUE(lab.click(button(PlayButtonIndex)));
    EXPECT_THAT(lab.actions(), ElementsAre("seek po to 2000", "seek po to 0", "play po"));
    lab.clock().advance(1000);
    ASSERT_TRUE(lab.runUntil([&] { return pos() == QStringLiteral("00 : 00 : 01"); }));

    // Paused playback keeps its place; the pause button blinks.
    ASSERT_TRUE(lab.click(button(PauseButtonIndex)));
    EXPECT_TRUE(lab.runUntil([&] { return button(PauseButtonIndex)->icon().isNull(); }));
    EXPECT_TRUE(lab.runUntil([&] { return !button(PauseButtonIndex)->icon().isNull(); }));
    lab.clock().advance(5000);
    lab.runUntil([] { return false; });
    EXPECT_EQ(pos(), QStringLiteral("00 : 00 : 01"));
    EXPECT_EQ(c().rating.RecorderState, 4);
    ASSERT_TRUE(lab.click(button(PauseButtonIndex)));
    lab.commands();
    ASSERT_TRUE(lab.click(button(StopButtonIndex)));
    EXPECT_THAT(lab.actions(), ElementsAre("stop po"));
    EXPECT_EQ(c().rating.RecorderState, 3);
}

TEST_F(ConsoleRecorder, ASliderPressStopsThePlaybackAndItsReleasePlaysFromThere)
{
    recordSeconds(4);
    ASSERT_TRUE(lab.click(button(PlayButtonIndex)));
    lab.commands();
    // The teacher presses the slider's groove at its end and lets go.
    const QPoint end(slider()->width() - 2, slider()->height() / 2);
    mousePress(slider(), end);
    EXPECT_EQ(c().rating.RecorderState, 3) << "the press stops the playback";
    mouseRelease(slider(), end);
    ASSERT_TRUE(lab.runUntil([&] { return c().rating.RecorderState == 4; }));
    const QStringList sent = lab.actions();
    ASSERT_GE(sent.size(), 3);
    EXPECT_EQ(sent.first(), QStringLiteral("stop po"));
    EXPECT_EQ(sent.last(), QStringLiteral("play po"));
    EXPECT_EQ(sent.at(sent.size() - 2), QStringLiteral("seek po to %1").arg(slider()->value() * 1000))
        << "played from where the slider was let go";
    EXPECT_GT(slider()->value(), 0);
}

TEST_F(ConsoleRecorder, ARecordingUnderASecondShowsOneSecond)
{
    ASSERT_TRUE(lab.clickSource(2));
    ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
    lab.clock().advance(400);
    ASSERT_TRUE(lab.click(button(StopButtonIndex)));
    EXPECT_EQ(len(), QStringLiteral("00 : 00 : 01"));
    EXPECT_EQ(slider()->maximum(), 1);
}

TEST_F(ConsoleRecorder, SaveCopiesTheTakeAndAFailedCopyKeepsItUnsaved)
{
    recordSeconds(2);
    const QString recFolder = QDir(lab.app().folder()).filePath(QStringLiteral("Saved"));
    QDir().mkpath(recFolder);
    QString offered;
    c().saveFileResponder = [&](const QString &folder, const QString &filter, const QString &name) {
        offered = folder + QLatin1Char('|') + filter + QLatin1Char('|') + name;
        return QDir(recFolder).filePath(QStringLiteral("Lesson.wav"));
    };
    ASSERT_TRUE(lab.choose(form()->SaveAction()));
    EXPECT_EQ(offered, c().folders.DefRecSaveFolder + QStringLiteral("|Wav Files (*.wav);;All Files (*.*)|")
                           + QStringLiteral("Public(2024-3-5 0907)"));
    EXPECT_EQ(readAll(QDir(recFolder).filePath(QStringLiteral("Lesson.wav"))), readAll(temporary()));
    EXPECT_FALSE(c().rating.RecordingUnsaved);
    EXPECT_EQ(form()->windowTitle(), text("MStr_Recorder") + QStringLiteral(" - Lesson.wav"));
    EXPECT_EQ(c().folders.RecSaveFolder, recFolder + QLatin1Char('/'));

    // A name that a folder holds already: the message, and the take stays
    // unsaved, so closing asks.
    recordSeconds(1);
    ASSERT_TRUE(QDir(recFolder).mkpath(QStringLiteral("Taken.wav")));
    c().saveFileResponder = [&](const QString &, const QString &, const QString &) {
        return QDir(recFolder).filePath(QStringLiteral("Taken.wav"));
    };
    ASSERT_TRUE(lab.choose(form()->SaveAction()));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_OpenFileFail")});
    EXPECT_TRUE(c().rating.RecordingUnsaved);
    lab.app().answer = 2;
    lab.closeBox(form());
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_AbandonRecData")});
    EXPECT_TRUE(form() && form()->isVisible());
}

TEST_F(ConsoleRecorder, TheConsoleAsksBeforeATakeIsLost)
{
    // Closing with the close box while recording asks; Cancel records on.
    ASSERT_TRUE(lab.clickSource(2));
    ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
    lab.app().answer = 2;
    lab.closeBox(form());
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_NowRecording")});
    ASSERT_TRUE(form() && form()->isVisible());
    EXPECT_EQ(c().rating.RecorderState, 5);

    // Stopped, the take is unsaved: a new recording asks first; after OK
    // the old temporary file is replaced.
    lab.clock().advance(3000);
    ASSERT_TRUE(lab.click(button(StopButtonIndex)));
    ASSERT_TRUE(c().rating.RecordingUnsaved);
    ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_AbandonRecData")});
    EXPECT_EQ(c().rating.RecorderState, 2) << "Cancel keeps the take";
    lab.app().answer = 1;
    ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_AbandonRecData")});
    EXPECT_EQ(c().rating.RecorderState, 5);
    EXPECT_EQ(readAll(temporary()).size(), 44) << "the placeholder of the new take";
    lab.clock().advance(1000);
    ASSERT_TRUE(lab.click(button(StopButtonIndex)));

    // A function change asks the same; Cancel stays in teaching. (The free
    // audio source: group exercise would first ask for its team plan.)
    lab.app().answer = 2;
    ASSERT_TRUE(lab.clickFunction(5));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_AbandonRecData")});
    EXPECT_EQ(c().core.CurrentFunction, 2);
    ASSERT_TRUE(form() && form()->isVisible());
    // OK: the function changes, the window closes without asking again and
    // the item is off.
    lab.app().answer = 1;
    lab.commands();
    ASSERT_TRUE(lab.clickFunction(5));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_AbandonRecData")});
    EXPECT_EQ(c().core.CurrentFunction, 5);
    ASSERT_TRUE(lab.runUntil([&] { return form() == nullptr; }));
    EXPECT_FALSE(c().panel.ItemButtonOn[2][4]);
    EXPECT_FALSE(c().panel.RecButtonOn);
    EXPECT_FALSE(c().recorders.RecorderWindowOpen);
    EXPECT_EQ(c().rating.RecorderState, 1);
    EXPECT_THAT(lab.actions(), ElementsAre("close all", "stop po", "close all"));
}

TEST_F(ConsoleRecorder, TheItemDropsARunningRecordingAfterItsOwnQuestion)
{
    ASSERT_TRUE(lab.clickSource(2));
    ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
    lab.clock().advance(2000);
    // The item asks before it leaves a recording; the window's own close
    // then asks nothing more.
    ASSERT_TRUE(lab.clickItem(2, 4));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_NowRecording")});
    ASSERT_TRUE(lab.runUntil([&] { return form() == nullptr; }));
    EXPECT_FALSE(c().panel.ItemButtonOn[2][4]);
    EXPECT_FALSE(c().rating.RecordingUnsaved) << "dropped, never finished";
    EXPECT_EQ(readAll(temporary()).size(), 44) << "the take was dropped";

    // Opened again it starts empty; its own Exit entry closes it.
    ASSERT_TRUE(lab.clickItem(2, 4));
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(len(), QStringLiteral("00 : 00 : 00"));
    EXPECT_FALSE(form()->SaveAction()->isEnabled());
    ASSERT_TRUE(lab.choose(form()->ExitAction()));
    ASSERT_TRUE(lab.runUntil([&] { return form() == nullptr; }));
    EXPECT_FALSE(c().panel.ItemButtonOn[2][4]);
}

TEST_F(ConsoleRecorder, OpeningAFileFindsItWhateverTheCaseAndRefusesWhatItCannotRead)
{
    const QString folder = QDir(lab.app().folder()).filePath(QStringLiteral("Lessons"));
    QDir().mkpath(folder);
    const QString good = QDir(folder).filePath(QStringLiteral("Unit 1.WAV"));
    ASSERT_TRUE(WriteToneWave(good, {8000, 8, 1}, 24000));
    QFile bad(QDir(folder).filePath(QStringLiteral("bad.wav")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(EncodeWaveHeader(CanonicalWaveHeader({8000, 8, 1}, 100)) + QByteArray(104, '\0'));
    bad.close();

    QString chosen;
    OpenFileRequest asked;
    c().openFileResponder = [&](const OpenFileRequest &request) {
        asked = request;
        return chosen;
    };
    chosen = QDir(folder).filePath(QStringLiteral("unit 1.wav"));
    ASSERT_TRUE(lab.choose(form()->OpenAction()));
    EXPECT_EQ(asked.filters, QStringList({"Wav Files (*.wav)", "All Files (*.*)"}));
    EXPECT_EQ(c().rating.RecorderState, 2);
    EXPECT_EQ(form()->windowTitle(), text("MStr_Recorder") + QStringLiteral(" - Unit 1.WAV"));
    EXPECT_EQ(len(), QStringLiteral("00 : 00 : 03"));
    EXPECT_EQ(slider()->maximum(), 3);
    EXPECT_TRUE(form()->SaveAction()->isEnabled());
    EXPECT_EQ(c().folders.RecOpenFolder, folder + QLatin1Char('/'));
    ASSERT_TRUE(lab.click(button(PlayButtonIndex)));
    lab.clock().advance(3000);
    ASSERT_TRUE(lab.runUntil([&] { return c().rating.RecorderState == 3; }));

    // Missing: the message, nothing changes.
    chosen = QDir(folder).filePath(QStringLiteral("missing.wav"));
    ASSERT_TRUE(lab.choose(form()->OpenAction()));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_FileNoFind")});
    EXPECT_EQ(c().rating.RecorderState, 3);
    // A wrong header: nothing loaded, but Save still copies the file
    // opened before.
    chosen = QDir(folder).filePath(QStringLiteral("bad.wav"));
    ASSERT_TRUE(lab.choose(form()->OpenAction()));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_FileFormatErr")});
    EXPECT_EQ(c().rating.RecorderState, 1);
    EXPECT_EQ(working(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(len(), QStringLiteral("00 : 00 : 00"));
    EXPECT_TRUE(form()->SaveAction()->isEnabled());
    c().saveFileResponder = [&](const QString &, const QString &, const QString &) {
        return QDir(folder).filePath(QStringLiteral("copy.wav"));
    };
    ASSERT_TRUE(lab.choose(form()->SaveAction()));
    EXPECT_EQ(readAll(QDir(folder).filePath(QStringLiteral("copy.wav"))), readAll(good));
}

TEST_F(ConsoleRecorder, WithoutASoundInputRecordIsRefusedWithItsMessage)
{
    lab.devices().inputPresent = false;
    ASSERT_TRUE(lab.clickSource(2));
    ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_OpenRecProcedureFail")});
    EXPECT_EQ(c().rating.RecorderState, 1);
    EXPECT_EQ(working(), (std::vector<bool>{false, false, false, true}));
    EXPECT_THAT(lab.actions(), ElementsAre("close all", "close all", "open new type waveaudio alias po",
                                           "seek po to start", FormatCommand(22050, 16, 2), "record po",
                                           "close all"));
}

TEST_F(ConsoleRecorder, ATemporaryFolderThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(lab.clickSource(2));
    QFile::remove(temporary());
    ASSERT_TRUE(QDir().mkpath(temporary())) << "a folder where the recording would go";
    ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_OpenFileFail")});
    EXPECT_EQ(c().rating.RecorderState, 1);
    EXPECT_THAT(lab.actions(), ElementsAre("close all")) << "nothing records";
}

TEST_F(ConsoleRecorder, ATakeThatStaysEmptyHandsTheItemsToTheExternalRecorder)
{
    ASSERT_TRUE(lab.clickSource(2));
    ASSERT_TRUE(lab.click(button(RecordButtonIndex)));
    lab.clock().advance(1000);
    // The device leaves the file empty when it saves.
    lab.app().sound.mci->after = [&](const QString &command) {
        if (command.startsWith(QLatin1String("save po ")))
            QFile(temporary()).resize(0);
    };
    lab.app().answer = 2;
    ASSERT_TRUE(lab.click(button(StopButtonIndex)));
    // The message, then the window's own close asks about the take; a
    // Cancel there keeps it open.
    EXPECT_EQ(lab.messages(), (QStringList{text("MStr_CloseRecProcedureFail"), text("MStr_AbandonRecData")}));
    EXPECT_TRUE(c().options.OptWinRecorder);
    ASSERT_TRUE(form() && form()->isVisible());
    lab.app().answer = 1;
    lab.closeBox(form());
    ASSERT_TRUE(lab.runUntil([&] { return form() == nullptr; }));
    EXPECT_FALSE(c().panel.ItemButtonOn[2][4]);
}

TEST_F(ConsoleRecorder, KeysInTheWindowWorkTheConsole)
{
    // F1 is the console's help key: typed in the recorder it gives the
    // teaching function's help (a text window or the help file).
    ModalAnswerer<HelpMessageForm> help;
    const qsizetype started = lab.app().launcher->started.size();
    form()->activateWindow();
    TypeKey(form()->findChild<QLineEdit *>(), Qt::Key_F1);
    EXPECT_EQ(help.shown() + int(lab.app().launcher->started.size() - started), 1);
}

TEST_F(ConsoleRecorder, TheShutdownUnloadsTheWindowAndDeletesTheTake)
{
    recordSeconds(1);
    ASSERT_TRUE(QFile::exists(temporary()));
    lab.app().answer = 1;
    lab.commands();
    ShutDownConsole(c());
    EXPECT_EQ(lab.messages(), QStringList{text("MStr_AbandonRecData")}) << "the take is not given up unasked";
    EXPECT_EQ(form(), nullptr);
    EXPECT_THAT(lab.actions(), ElementsAre("close all", "stop po", "close all"));
    EXPECT_FALSE(c().recorders.RecorderWindowOpen);
    EXPECT_FALSE(QFile::exists(temporary())) << "the shutdown deletes the temporary recording";
}

TEST(ConsoleRecorderItems, ThePhoneItemOpensTheRecorderThatNeedsAJoinedSeat)
{
    RecorderLab lab;
    ASSERT_TRUE(lab.start());
    ASSERT_TRUE(lab.clickFunction(8));
    ASSERT_EQ(lab.c().core.CurrentFunction, 8);
    ASSERT_TRUE(lab.clickItem(8, 3));
    RecorderForm *form = lab.wav();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(lab.c().panel.ItemButtonOn[8][3]);
    EXPECT_FALSE(lab.c().panel.RecButtonOn) << "the record button belongs to teaching";
    ASSERT_TRUE(lab.click(form->Button(RecordButtonIndex)));
    EXPECT_EQ(lab.messages(), QStringList{lab.c().texts.value("MStr_TeacherEarNoMusic")});
    EXPECT_TRUE(lab.commands().isEmpty());
    lab.closeBox(form);
    ASSERT_TRUE(lab.runUntil([&] { return lab.wav() == nullptr; }));
    EXPECT_FALSE(lab.c().panel.ItemButtonOn[8][3]);
}
