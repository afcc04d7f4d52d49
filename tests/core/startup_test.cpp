#include "core/startup.h"
#include "core/disp_info_form.h"
#include "core/option_record.h"
#include "core/shutdown.h"
#include "mainwin/main_form.h"
#include "platform/display_metrics.h"
#include "platform/instance_lock.h"
#include "support/test_console.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        useDisplay(QSize(1024, 768), 16, 120);
        t->messageResponder = [this](const MessageRequest &request) {
            messages << request.text;
            return int(MsgOk);
        };
    }

    void useDisplay(QSize size, int bits, int dpi, bool autoHide = true)
    {
        t->runtime.display = std::make_shared<FixedDisplayMetrics>(size, bits, dpi, autoHide);
    }

    // Seat 1 gets a box code when the box codes are loaded.
    void giveSeatOneABoxCode()
    {
        t->runtime.services.LoadBoxCodes = [](Console &console) {
            console.seats.BoxCodes[1].Voq1 = QStringLiteral("1");
        };
    }

    // The calls between two entries of the stand-in log (both included).
    QStringList logFrom(const QString &first, const QString &last)
    {
        const QStringList &log = t->runtime.services.log;
        const qsizetype from = log.indexOf(first);
        const qsizetype to = log.indexOf(last, from);
        return from < 0 || to < 0 ? QStringList() : log.mid(from, to - from + 1);
    }

    TestConsole t;
    QStringList messages;
};

// Closes the next modal window once it is up, after handing it to inspect.
void answerNextModal(std::function<void(QWidget *)> inspect)
{
    QTimer::singleShot(0, [inspect] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        inspect(modal);
        modal->close();
    });
}

} // namespace

TEST_F(Startup, FirstRunCallsItsStepsInOrderAndOpensTheSystemSettings)
{
    // Exam tables from before the start: the start-up resets them.
    t->exam.ExamQuestionCount = 7;
    t->exam.StdAnswers[3] = QStringLiteral("B");
    t->exam.StudentAnswers[2][1] = QStringLiteral("4");
    ASSERT_EQ(Main(t.console()), StartupResult::Running);
    EXPECT_EQ(t->exam.ExamQuestionCount, 1);
    EXPECT_EQ(t->exam.StdAnswers[3], QString());
    EXPECT_EQ(t->exam.StudentAnswers[2][1], QString());
    const QStringList expected = {
        "ScanFixedDrives", "SetProgramFolders", "CreateProgramFolders", "BuildRecQualityList",
        "LoadWorkDriver", "LoadBoxIP", "LoadLinkDelays", "LoadSysFileBackupInfo", "LoadSiteLineColor",
        "LoadHandBoxForm", "SetTeacherClassTips", "SetPublicButtonTips", "SetFunctionButtonTips",
        "SetItemButtonTips", "LoadChannelInfo", "SetSourceButtonTips", "LoadVideoComb",
        "ShowStatusHint(1)", "LoadRefColor", "LoadBoxCodes", "LoadPcNo", "LoadVideoChannel",
        "LoadTranRoom", "LoadPlayArea", "LoadMoveCcdInfo", "LoadSiteLocate", "LoadSelfDefBlockTeam",
        "LoadTeacherInfo", "ResetWorkRatingTable",
        "ResetRatingState", "ResetBoothChannels", "ClearBonusTable",
        "ClearRollCallTotals", "ClearScoreTotals", "ClearBonusTotals", "LoadNetwork", "LoadHubPos",
        "LoadMusicComb", "ClearAbPointTable", "ResetAccSegments", "LoadUsbReportIndex",
        "InitVoiceLink", "SetTeacherFolders()", "LoadTeacherSeatLabelMode()",
        "FindTeacherConsoleSettings()", "BuildSourceChannelOrder", "LoadMusicMake", "LoadSegAdm",
        "LoadMoveCcdPos()", "ResetSeatTable", "ResetSeatColorsAll", "RefreshSeatMap(0, 0)", "SetStatusBarTips",
        "ApplyColorScheme", "InitTranChannels(false)", "ResetRatingState", "ResetSubmitState(false)",
        "ResetAccTurnInTable(false)",
        "ShowConsoleWindow(64, true, false, false)", "ShowConsoleWindow(80, true, false, false)",
        "ShowConsoleWindow(64, false, false, true)", "SendUsbLinkMode(false)",
        "ResetLoadTables(false)", "ResetAccJobTable(false)", "ResetTeacherDigRec", "EnterItemMode(0)",
        "ShowVideoSpyButton(0)", "HasAnyBoxCode", "EnterSystemSettings", "ApplySourceVolumes",
        "StartVodServer", "EndLogLine"};
    EXPECT_EQ(t->runtime.services.log, expected);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(t->core.StartupDone);
    // The attendance starts cleared for a new roll call, the boxes' help on.
    EXPECT_EQ(t->classes.RollCallType, 1);
    EXPECT_EQ(t->classes.RollCallKind, 1);
    EXPECT_TRUE(t->classes.BoxHelpMode);
    EXPECT_FALSE(t->mainwin.TeacherClassPanelsVisible);

    // The folders and the default option record exist after a first start.
    EXPECT_EQ(t.readFile(QStringLiteral("ParFile/AdvanceOption.Par")).count("\r\n"), 126);
    EXPECT_TRUE(QFileInfo(t.folder() + QStringLiteral("/Language")).isDir());
    // The seat grid is built: every seat of the 64 has its place.
    EXPECT_FALSE(t->seats.SeatPos[64].isNull());

    // The main window: shown, 1032 x 776 at (-4, -4), help blink running.
    MainForm &form = *t->mainwin.MainWindow;
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(1032, 776));
    EXPECT_EQ(form.pos(), QPoint(-4, -4));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("   VOQ ") + t->texts.value("MStr_MainFormTitle")
                                      + QStringLiteral(" V1.82"));
    EXPECT_FALSE(t->texts.value("MStr_MainFormTitle").isEmpty()); // the English set is applied
    ASSERT_TRUE(form.timer(QStringLiteral("BoxHelpTimer")));
    EXPECT_TRUE(form.timer(QStringLiteral("BoxHelpTimer"))->isActive());
    EXPECT_EQ(form.timer(QStringLiteral("BoxHelpTimer"))->interval(), 350);
}

TEST_F(Startup, BoxCodesStartTheHardwareAndRunTheOwedBackup)
{
    giveSeatOneABoxCode();
    t->options.OptBoxType = 5;
    ASSERT_TRUE(SaveAdvanceOptions(t.console())); // OptBackupPending stays owed
    ASSERT_EQ(Main(t.console()), StartupResult::Running);
    EXPECT_EQ(logFrom("HasAnyBoxCode", "EndLogLine"),
              QStringList({"HasAnyBoxCode", "RunSettingsBackup", "OpenHostLink", "SendBoxStartup",
                           "SendBoxModeMBySelection(true)", "SetTeacherEarSource(2)",
                           "SetEarSourceLevel(3)", "InitZylBoxes", "ResetPictureLayout",
                           "ApplySourceVolumes", "StartBoxListeners", "StartVodServer", "EndLogLine"}));
    EXPECT_NE(std::find(t.clock().waits().begin(), t.clock().waits().end(), 500), t.clock().waits().end());
    EXPECT_TRUE(t->runtime.TcpEnabled);
    EXPECT_TRUE(t->runtime.ConsoleReady);
    EXPECT_FALSE(t->mainwin.MainBusyPointer);
    EXPECT_TRUE(t->mainwin.TeacherClassPanelsVisible);
}

TEST_F(Startup, SkipHardwareLeavesTheHostPortClosed)
{
    giveSeatOneABoxCode();
    t->options.OptSkipHardware = true;
    t->options.OptBackupPending = false;
    t->options.OptSiteNumber = 80;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    ASSERT_EQ(Main(t.console()), StartupResult::Running);
    const QStringList &log = t->runtime.services.log;
    EXPECT_FALSE(log.contains("OpenHostLink"));
    EXPECT_FALSE(log.contains("RunSettingsBackup"));
    EXPECT_FALSE(log.contains("EnterSystemSettings"));
    EXPECT_FALSE(log.contains("StartBoxListeners"));
    EXPECT_FALSE(log.contains("ShowConsoleWindow(64, false, false, true)"));
    EXPECT_EQ(log.last(), QStringLiteral("ShowConsoleWindow(80, false, true, true)"));
    EXPECT_TRUE(t->runtime.SimHelpSeatKey);
}

TEST_F(Startup, SecondInstanceIsRefusedWithTheMessage)
{
    InstanceLock running(t.folder());
    ASSERT_TRUE(running.tryLock());
    EXPECT_EQ(Main(t.console()), StartupResult::EndProgram);
    EXPECT_EQ(messages, QStringList{t->texts.value("MStr_ExeFileDoubleRun")});
    EXPECT_FALSE(messages.first().isEmpty());
    EXPECT_FALSE(t->core.StartupDone);
    EXPECT_FALSE(t->mainwin.MainWindow->isVisible());
    EXPECT_FALSE(t->runtime.services.log.contains("LoadBoxCodes"));
}

TEST_F(Startup, TooSmallDisplayEndsTheStartWithTheDisplayDialog)
{
    useDisplay(QSize(1023, 768), 8, 120);
    bool sizeMarked = false, colorMarked = false, fontMarked = true;
    answerNextModal([&](QWidget *modal) {
        auto *info = qobject_cast<DispInfoForm *>(modal);
        ASSERT_NE(info, nullptr);
        fontMarked = !info->markImage(0)->isHidden();
        sizeMarked = !info->markImage(1)->isHidden();
        colorMarked = !info->markImage(2)->isHidden();
    });
    EXPECT_EQ(Main(t.console()), StartupResult::EndProgram);
    EXPECT_TRUE(sizeMarked);
    EXPECT_TRUE(colorMarked);
    EXPECT_FALSE(fontMarked);
    EXPECT_FALSE(t->runtime.services.log.contains("LoadBoxCodes"));
}

TEST_F(Startup, KeyFileSkipsTheDisplayCheckAndTheTaskBarWarning)
{
    useDisplay(QSize(800, 600), 32, 96, /*autoHide=*/false);
    t.writeFile(QStringLiteral("KeyFile.Dat"), QByteArray());
    ASSERT_EQ(Main(t.console()), StartupResult::Running);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(t->runtime.DisplaySizeLow);
    EXPECT_TRUE(t->runtime.DisplayDpiLow);
    // The 96-dpi geometry: -60 / 15480 x 11640 twips, the same pixels.
    EXPECT_EQ(t->mainwin.MainWindow->size(), QSize(1032, 776));
}

TEST_F(Startup, TaskBarWarningWithoutKeyFileGoesOn)
{
    useDisplay(QSize(1280, 1024), 32, 120, /*autoHide=*/false);
    ASSERT_EQ(Main(t.console()), StartupResult::Running);
    EXPECT_EQ(messages, QStringList{t->texts.value("MStr_SetBarAutoHide")});
}

TEST(DisplayCheck, EachRequirementFailsOnItsOwn)
{
    struct Case {
        QSize size;
        int bits, dpi;
        bool size_low, color_low, dpi_low;
    };
    for (const Case &c : {Case{{1024, 768}, 16, 120, false, false, false},
                          Case{{1023, 768}, 16, 120, true, false, false},
                          Case{{1024, 767}, 16, 120, true, false, false},
                          Case{{1024, 768}, 8, 120, false, true, false},
                          Case{{1024, 768}, 16, 96, false, false, true}}) {
        TestConsole t;
        t->runtime.display = std::make_shared<FixedDisplayMetrics>(c.size, c.bits, c.dpi);
        EXPECT_EQ(ComputeDisplayFlags(t.console()), c.size_low || c.color_low || c.dpi_low);
        EXPECT_EQ(t->runtime.DisplaySizeLow, c.size_low);
        EXPECT_EQ(t->runtime.DisplayColorLow, c.color_low);
        EXPECT_EQ(t->runtime.DisplayDpiLow, c.dpi_low);
    }
}

TEST(StartupTables, ButtonGridCaptionsAndOptionFlags)
{
    TestConsole t;
    SetItemButtonPositions(t.console());
    EXPECT_EQ(t->runtime.ButtonGrid[1].Left, 156);
    EXPECT_EQ(t->runtime.ButtonGrid[1].Top, 132);
    EXPECT_EQ(t->runtime.ButtonGrid[5].Left, 1014);
    EXPECT_EQ(t->runtime.ButtonGrid[5].Top, 768);
    EXPECT_EQ(t->runtime.ButtonGrid[18].Left, 1872);
    EXPECT_EQ(t->runtime.ButtonGrid[18].Top, 3264);

    for (auto [product, prefix] : {std::pair{1, "VOQ "}, {2, "KMR "}, {3, ""}}) {
        t->options.OptProduct = quint8(product);
        EXPECT_EQ(GetProductPrefix(t.console()), QLatin1String(prefix));
    }

    // The companion program counts only with the network box system and its file.
    t->options.OptZdbSystem = true;
    const QString dravel = t.folder() + QStringLiteral("/Pellar/Dravel.exe");
    t.writeFile(QStringLiteral("Pellar/Dravel.exe"), QByteArray());
    t->runtime.services.MapStoredPath = [dravel](Console &, const QString &path) {
        return path.contains(QLatin1String("DORVIK")) ? dravel : QString();
    };
    DetectPellar(t.console());
    EXPECT_TRUE(t->runtime.PellarPresent);
    t->options.OptZdbSystem = false;
    DetectPellar(t.console());
    EXPECT_FALSE(t->runtime.PellarPresent);

    EXPECT_FALSE(HasSoundRecorderParts(t.console()));
    t.writeFile(QStringLiteral("asrecmms.ocx"), QByteArray());
    EXPECT_FALSE(HasSoundRecorderParts(t.console()));
    t.writeFile(QStringLiteral("Lame.exe"), QByteArray());
    EXPECT_TRUE(HasSoundRecorderParts(t.console()));
}

TEST(StartupTables, StudentLabelBlinkEndsSteady)
{
    TestConsole t;
    t->mainwin.MainWindow = std::make_shared<MainForm>(t.console());
    QTimer *blink = t->mainwin.MainWindow->timer(QStringLiteral("StudOperTimer"));
    StopStudentOperBlink(t.console());
    EXPECT_TRUE(t->runtime.services.log.isEmpty()); // not blinking: nothing
    blink->setProperty("tag", QStringLiteral("12"));
    blink->start(350);
    t->seats.ShowLocateCodeFlag = 1;
    StopStudentOperBlink(t.console());
    EXPECT_FALSE(blink->isActive());
    EXPECT_EQ(t->runtime.services.log, QStringList{QStringLiteral("ShowSeatLabels(12, true)")});
}

TEST_F(Startup, OptionalWindowsAndTheHistoryWindowFollowTheirOptions)
{
    t->options.OptAskTeachType = true;
    t->options.OptHistory = true;
    t->options.OptSaleDemo = true;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    ASSERT_EQ(Main(t.console()), StartupResult::Running);
    EXPECT_EQ(logFrom("LoadSiteLineColor", "LoadHandBoxForm"),
              QStringList({"LoadSiteLineColor", "ShowTeachTypeSelectForm", "LoadHandBoxForm"}));
    EXPECT_TRUE(t->runtime.services.log.contains("LoadHistoryWindow"));
    EXPECT_TRUE(t->runtime.HistoryWindowTag.isEmpty()); // emptied at the end of the start
    EXPECT_TRUE(t->mainwin.MainWindow->windowTitle().endsWith(
        QStringLiteral(" (") + t->texts.value("MStr_LockScreenBroadcast") + QLatin1Char(')')));
}

TEST_F(Startup, CameraPortOpensWithItsNoticeOrWarnsAndGoesOn)
{
    t->options.OptStudentMoveCcd = true;
    ASSERT_TRUE(SaveAdvanceOptions(t.console()));
    CoreServices &svc = t->runtime.services;
    svc.GetFirstCameraEntry = [](Console &, int &type, int &port) {
        type = 1;
        port = 3;
    };
    ASSERT_EQ(Main(t.console()), StartupResult::Running);
    EXPECT_TRUE(svc.log.contains("OpenCameraPort(1, 3)"));
    EXPECT_NE(std::find(t.clock().waits().begin(), t.clock().waits().end(), 2000), t.clock().waits().end());
    EXPECT_TRUE(t->runtime.dialogs.WaitFormText.endsWith(QLatin1String("  ( COM3 )")));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(t->mainwin.MainWindow->isEnabled()); // the notice has gone

    TestConsole second;
    QStringList secondMessages;
    second->runtime.display = t->runtime.display;
    second->messageResponder = [&](const MessageRequest &r) {
        secondMessages << r.text;
        return int(MsgOk);
    };
    second->options.OptStudentMoveCcd = true;
    ASSERT_TRUE(SaveAdvanceOptions(second.console()));
    second->runtime.services.GetFirstCameraEntry = svc.GetFirstCameraEntry;
    second->runtime.services.OpenCameraPort = [](Console &, int, int) { return false; };
    ASSERT_EQ(Main(second.console()), StartupResult::Running);
    EXPECT_EQ(secondMessages,
              QStringList{second->texts.value("MStr_CcdPortOpenNg") + QStringLiteral("  ( COM3 )")});
    EXPECT_TRUE(second->core.StartupDone);
}
