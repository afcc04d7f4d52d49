// The recorder program: the external sound recorder (a stand-in program
// that runs until it is asked to close) started from the stored paths,
// watched, closed, and its own end releasing the item; the recorder
// windows without the option.
#include "modes_lab.h"

#include "boxcmd/channel_info_file.h"
#include "boxcmd/source_table.h"
#include "core/advance_options.h"
#include "core/color_scheme.h"
#include "core/console_requests.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/settings_tables.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "modes/function_modes.h"
#include "panel/console_panel_view.h"
#include "panel/panel_frames.h"
#include "panel/panel_state.h"
#include "platform/process_launcher.h"
#include "rating/rating_state.h"
#include "rating/recorder_form.h"
#include "rating/recorder_form_v2.h"
#include "support/panel_input.h"
#include "support/qt_printers.h"
#include "support/run_events.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class RecorderProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        lab.options().OptWinRecorder = true;
        ASSERT_TRUE(lab.start());
        log = lab.app.folder() + QStringLiteral("/recorder.log");
        qputenv("VOQ_FAKE_RECORDER_LOG", log.toLocal8Bit());
        c().runtime.launcher = std::make_shared<QtProcessLauncher>();
        // The control PC is source button 2.
        c().panel.SourceButtonCount = 2;
        c().panel.SourceButtonSlots[1] = {true, 1, 2};
        c().panel.SourceButtonSlots[2] = {true, 2, 3};
    }
    void TearDown() override
    {
        if (c().runtime.RecorderProgram)
            c().runtime.RecorderProgram->requestClose();
        qunsetenv("VOQ_FAKE_RECORDER_LOG");
    }
    Console &c() { return lab.console(); }
    // The stand-in installed where a stored Windows path points (drive C:
    // is a folder of the test).
    void install(const char *windowsPath)
    {
        const QString local = c().folders.drives.toLocalPath(QLatin1String(windowsPath));
        QDir().mkpath(QFileInfo(local).absolutePath());
        ASSERT_TRUE(QFile::copy(QStringLiteral(VOQ_FAKE_RECORDER), local));
        QFile(local).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList logLines()
    {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool logShows(const char *line)
    {
        return runEventsUntil([&] { return logLines().contains(QLatin1String(line)); }, 5000);
    }
    QTimer &watch() { return c().mainwinState.timers[QStringLiteral("WaitRecCloseTimer")]; }
    bool itemOn(int function, int item) { return c().panel.ItemButtonOn[size_t(function)][size_t(item)]; }
    void press(int function, int item, bool on)
    {
        c().core.CurrentFunction = function;
        c().panel.ItemButtonOn[size_t(function)][size_t(item)] = on;
        if (function == 2)
            HandleTuitionButton(c(), item, on);
        else if (function == 3)
            ToggleRecorderProgramExercise(c(), on);
        else
            ToggleRecorderProgramPhone(c(), on);
    }

    ModesLab lab;
    QString log;
};

TEST_F(RecorderProgram, TheTeachingRecorderIsStartedWatchedAndClosed)
{
    install("C:\\WINDOWS\\SNDREC32.EXE");
    press(2, 4, true);
    ASSERT_TRUE(logShows("started"));
    EXPECT_TRUE(c().panel.RecButtonOn);
    EXPECT_TRUE(watch().isActive());
    EXPECT_EQ(watch().interval(), 100);
    // The control PC is heard on the earphones while it records.
    EXPECT_TRUE(c().panel.MusicButtonOn[2]);
    EXPECT_TRUE(c().panel.MOutButtonOn);

    // A look while it runs changes nothing.
    WatchRecorderProgram(c());
    EXPECT_TRUE(watch().isActive());
    EXPECT_TRUE(itemOn(2, 4));

    // Off: the recorder is asked to close and the watch sees it go.
    press(2, 4, false);
    ASSERT_TRUE(logShows("closed"));
    EXPECT_FALSE(c().panel.RecButtonOn);
    EXPECT_TRUE(runEventsUntil([&] { return !watch().isActive(); }, 5000));
    EXPECT_FALSE(c().runtime.RecorderProgram);
}

TEST_F(RecorderProgram, ARecorderThatEndsByItselfReleasesTheItem)
{
    install("C:\\WINDOWS\\SNDREC32.EXE");
    press(2, 4, true);
    ASSERT_TRUE(logShows("started"));
    ASSERT_TRUE(c().panel.MusicButtonOn[2]) << "the control PC switched on for the recording";
    // The earphone feed on (set here, not through its button).
    c().panel.MOutButtonOn = true;
    QFile quit(log + QStringLiteral(".quit"));
    ASSERT_TRUE(quit.open(QIODevice::WriteOnly));
    quit.close();
    ASSERT_TRUE(runEventsUntil([&] { return !watch().isActive(); }, 5000));
    EXPECT_FALSE(itemOn(2, 4));
    EXPECT_FALSE(c().panel.RecButtonOn);
    EXPECT_FALSE(c().panel.MusicButtonOn[2]) << "the control PC switched back";
    EXPECT_FALSE(c().panel.MOutButtonOn) << "the earphone feed switched off again";
}

TEST_F(RecorderProgram, ThePhoneItemIsReleasedTooAndOtherFunctionsAreLeftAlone)
{
    install("C:\\WINDOWS\\SYSTEM32\\SNDREC32.EXE");
    press(8, 3, true);
    ASSERT_TRUE(logShows("started"));
    EXPECT_FALSE(c().panel.RecButtonOn) << "the record button belongs to teaching";
    EXPECT_FALSE(c().panel.MusicButtonOn[2]) << "the control PC stays off";
    QFile quit(log + QStringLiteral(".quit"));
    ASSERT_TRUE(quit.open(QIODevice::WriteOnly));
    quit.close();
    ASSERT_TRUE(runEventsUntil([&] { return !watch().isActive(); }, 5000));
    EXPECT_FALSE(itemOn(8, 3));

    // Started in group exercise, ended after the teacher went on to the
    // phone: the phone's item stays.
    QFile::remove(log + QStringLiteral(".quit"));
    QFile::remove(log);
    press(3, 5, true);
    ASSERT_TRUE(logShows("started"));
    c().core.CurrentFunction = 8;
    c().panel.ItemButtonOn[8][3] = true;
    // Set here, not clicked: the windows are told, as a click's handling
    // would have them follow.
    c().requests.refresh(c());
    QFile again(log + QStringLiteral(".quit"));
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.close();
    ASSERT_TRUE(runEventsUntil([&] { return !watch().isActive(); }, 5000));
    EXPECT_TRUE(itemOn(8, 3));
    EXPECT_TRUE(itemOn(3, 5));
}

TEST_F(RecorderProgram, TheFirstStoredPathThatExistsIsTakenAsStored)
{
    install("C:\\WINDOWS\\SYSTEM32\\SNDREC32.EXE");
    EXPECT_EQ(FindRecorderProgram(c()), QStringLiteral("C:\\WINDOWS\\SYSTEM32\\SNDREC32.EXE"));
    c().runtime.RecorderPrograms[1] = QStringLiteral("   ");
    c().runtime.RecorderPrograms[3] = QStringLiteral(" C:\\WINDOWS\\SYSTEM32\\SNDREC32.EXE ");
    c().runtime.RecorderPrograms[2] = QStringLiteral("C:\\nowhere.exe");
    EXPECT_EQ(FindRecorderProgram(c()), QStringLiteral(" C:\\WINDOWS\\SYSTEM32\\SNDREC32.EXE "));
    c().runtime.RecorderPrograms.fill(QString());
    EXPECT_EQ(FindRecorderProgram(c()), QString());
}

// On the panel: teaching entered and the earphone feed switched on with
// their buttons; the recording program pressed finds no recorder, so the
// item and the control PC it switched on go off again, and the earphones
// the teacher had on stay on.
TEST(RecorderProgramOnThePanel, NoRecorderFoundReleasesTheItemAndWhatItSwitchedOn)
{
    ModesLab lab;
    AdvanceOptions &o = lab.options();
    o.OptWinRecorder = true;
    o.OptTuitionRec = true;
    Console &c = lab.console();
    auto &setup = c.settings.ChannelSetup;
    setup.fill({});
    setup[2] = {1, 1};
    setup[3] = {1, 2};
    ASSERT_TRUE(SaveChannelInfo(c));
    ASSERT_TRUE(lab.start());
    ConsolePanelView &panel = *c.mainwin.MainWindow->ConsolePanel();
    const auto press = [&](PanelFrameKind kind, int family, int index) {
        return pressPanelButton(panel, c, PanelWindow::Main, kind, family, index);
    };
    const auto lit = [&](PanelFrameKind kind, int family, int index) {
        return drawnPanelButton(c, PanelWindow::Main, kind, family, index).BackColor == c.colors.ActiveButtonColor;
    };
    const int controlPc = FindSourceButtonByType(c, 2);
    ASSERT_GT(controlPc, 0);
    ASSERT_TRUE(press(PanelFrameKind::Function, 0, 2));
    ASSERT_TRUE(press(PanelFrameKind::Music, 0, SourceMOut));
    ASSERT_TRUE(lit(PanelFrameKind::Music, 0, SourceMOut));

    ASSERT_TRUE(press(PanelFrameKind::Item, 2, 4));
    EXPECT_EQ(lab.app.messages, QStringList{"Searching system recorder program failure."});
    EXPECT_FALSE(lit(PanelFrameKind::Item, 2, 4));
    EXPECT_FALSE(c.mainwinState.timers[QStringLiteral("WaitRecCloseTimer")].isActive());
    EXPECT_FALSE(lit(PanelFrameKind::Music, 0, controlPc)) << "the control PC switched on and back";
    EXPECT_TRUE(lit(PanelFrameKind::Music, 0, SourceMOut)) << "the teacher's earphones stay on";
}

TEST_F(RecorderProgram, WithoutTheExternalRecorderTheRecorderWindowsOpen)
{
    c().options.OptWinRecorder = false;
    press(3, 5, true);
    ASSERT_TRUE(c().rating.RecorderWindow);
    EXPECT_TRUE(c().rating.RecorderWindow->isVisible());
    press(3, 5, false);
    EXPECT_TRUE(runEventsUntil([&] { return !c().rating.RecorderWindow; }));
    // Its close gives the item back through the exercise's handler.
    EXPECT_FALSE(itemOn(3, 5));

    c().runtime.Mp3RecorderAvailable = true;
    press(8, 3, true);
    ASSERT_TRUE(c().rating.Mp3RecorderWindow);
    EXPECT_TRUE(c().rating.Mp3RecorderWindow->isVisible());
    EXPECT_FALSE(c().rating.RecorderWindow);
    press(8, 3, false);
    EXPECT_TRUE(runEventsUntil([&] { return !c().rating.Mp3RecorderWindow; }));
    EXPECT_FALSE(itemOn(8, 3));
    EXPECT_TRUE(lab.app.messages.isEmpty());
}

} // namespace
