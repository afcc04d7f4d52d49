#include "core/option_record.h"
#include "core/shutdown.h"
#include "core/startup.h"
#include "core/utilities.h"
#include "mainwin/main_form.h"
#include "platform/display_metrics.h"
#include "platform/process_launcher.h"
#include "support/test_console.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class RecordingLauncher : public ProcessLauncher {
public:
    bool startDetached(const QString &program, const QStringList &arguments, qint64 *) override
    {
        started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return true;
    }
    bool isRunning(qint64 pid) const override { return pid == runningPid; }
    void requestClose(qint64 pid) override { closed << pid; }

    QStringList started;
    QList<qint64> closed;
    qint64 runningPid = 0;
};

class Shutdown : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        t->runtime.display = std::make_shared<FixedDisplayMetrics>(QSize(1024, 768), 32, 120);
        t->runtime.launcher = launcher;
        t->messageResponder = [this](const MessageRequest &request) {
            messages << request.text;
            return answer;
        };
        setTexts();
    }

    void startConsole()
    {
        ASSERT_EQ(Main(t.console()), StartupResult::Running);
        t->runtime.services.log.clear();
        setTexts(); // the start applied the built-in set over them
    }

    void setTexts()
    {
        for (const char *key : {"MStr_PleaseCancelAllFunction", "MStr_AbandonListData", "MStr_ExamScore"})
            t->texts.set(QLatin1String(key), QLatin1String(key));
        for (int i = 1; i <= 6; ++i)
            t->texts.set(QStringLiteral("MStr_DataAdItem(%1)").arg(i), QStringLiteral(" item%1 ").arg(i));
    }

    TestConsole t;
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    QStringList messages;
    int answer = MsgOk;
};

} // namespace

TEST_F(Shutdown, ClosingTheWindowRunsTheOrderedShutdown)
{
    startConsole();
    t.writeFile(QStringLiteral("Temp/NewFile.wav"), "x");
    t.writeFile(QStringLiteral("Temp/AdvanceOption.Par"), "x");
    MainForm &form = *t->mainwin.MainWindow;
    t->seats.SeatInfo[5].Talk = true;
    t->seats.PendingTalk[5].New = true;

    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(t->core.AppClosingFlag);
    EXPECT_FALSE(t->core.ShuttingDown);
    EXPECT_FALSE(form.timer(QStringLiteral("BoxHelpTimer"))->isActive());
    const QStringList &log = t->runtime.services.log;
    const QStringList head = log.mid(0, 13);
    EXPECT_EQ(head, QStringList({"CloseBoxConnections", "UnloadBoxSockets", "StopWinsock", "SendAllBoxesStop",
                                 "SaveTeacherInfo", "ResetPictureLayout", "SelectDefaultVideoInput",
                                 "SendZylIdle", "ClearSourceButtons", "SendBoxShutdown", "InitZylBoxes",
                                 "CloseHostLink", "ClearChannelMarkCopy"}));
    EXPECT_EQ(log.at(13), QStringLiteral("UnloadFormIfLoaded(SerialHistoryForm)"));
    // The seats' operation flags are cleared before the boxes are told to stop.
    EXPECT_FALSE(t->seats.SeatInfo[5].Talk);
    EXPECT_FALSE(t->seats.PendingTalk[5].New);
    EXPECT_EQ(log.last(), QStringLiteral("UnloadFormIfLoaded(TapeRecForm)"));
    EXPECT_TRUE(t.readFile(QStringLiteral("Temp/NewFile.wav")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(t.folder() + QStringLiteral("/Temp/AdvanceOption.Par")));
    EXPECT_TRUE(launcher->started.isEmpty());
}

TEST_F(Shutdown, ActiveFunctionOnTheHardwareRefusesWithOneMessage)
{
    startConsole();
    t->modes.CurrentFunction = 2;
    t->runtime.services.RatingUnsaved = [](Console &) { return true; };
    EXPECT_FALSE(t->mainwin.MainWindow->close());
    EXPECT_EQ(messages, QStringList{QStringLiteral("MStr_PleaseCancelAllFunction")});
    EXPECT_TRUE(t->mainwin.MainWindow->isVisible());
    EXPECT_FALSE(t->core.AppClosingFlag);

    // Without the hardware the close goes on to the pending-work question.
    messages.clear();
    t->options.OptSkipHardware = true;
    answer = MsgCancel;
    EXPECT_FALSE(QueryUnloadMainForm(t.console()));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QLatin1String("MStr_AbandonListData")));
}

TEST_F(Shutdown, BusyConsoleRefusesSilently)
{
    startConsole();
    SetBusyState(t.console(), false);
    EXPECT_FALSE(t->mainwin.MainWindow->close());
    SetBusyState(t.console(), true);
    t->mainwin.HandBoxBusyPointer = true;
    EXPECT_FALSE(QueryUnloadMainForm(t.console()));
    t->mainwin.HandBoxBusyPointer = false;
    t->core.UiIdle = false;
    EXPECT_FALSE(QueryUnloadMainForm(t.console()));
    EXPECT_TRUE(messages.isEmpty());
    t->core.UiIdle = true;
    EXPECT_TRUE(QueryUnloadMainForm(t.console()));
}

TEST_F(Shutdown, PendingWorkIsNumberedInItsOrder)
{
    CoreServices &svc = t->runtime.services;
    EXPECT_EQ(BuildPendingWorkText(t.console()), QString());
    EXPECT_TRUE(ConfirmExitPending(t.console()));
    EXPECT_TRUE(messages.isEmpty());

    svc.RatingUnsaved = [](Console &) { return true; };
    EXPECT_EQ(BuildPendingWorkText(t.console()),
              QStringLiteral("MStr_AbandonListData\r\n\r\n 1. item6"));

    t->classes.RollCallUnsaved = true;
    t->exam.ExamQuestionsCollected = 3;
    EXPECT_EQ(BuildPendingWorkText(t.console()),
              QStringLiteral("MStr_AbandonListData\r\n\r\n 1. item1\r\n 2. MStr_ExamScore\r\n 3. item6"));

    // The exam score counts only while question 1 is the next to issue.
    t->exam.ExamIssueQuestion = 2;
    t->options.OptCall = false;
    EXPECT_EQ(BuildPendingWorkText(t.console()), QStringLiteral("MStr_AbandonListData\r\n\r\n 1. item6"));

    answer = MsgCancel;
    EXPECT_FALSE(ConfirmExitPending(t.console()));
    answer = MsgOk;
    EXPECT_TRUE(ConfirmExitPending(t.console()));
}

TEST_F(Shutdown, CollectionsAndBonusNeedTheirOptions)
{
    CoreServices &svc = t->runtime.services;
    svc.AnyRollCallFileInUse = svc.AnyBonusFileInUse = svc.AnyScoreFileInUse = [](Console &) { return true; };
    svc.BonusScoreText = [](Console &, int n) { return n == 3 ? QStringLiteral(" 5 ") : QString(); };
    EXPECT_EQ(BuildPendingWorkText(t.console()), QString());
    t->options.OptEmbody = true;
    t->options.OptAdd = true;
    EXPECT_EQ(BuildPendingWorkText(t.console()),
              QStringLiteral("MStr_AbandonListData\r\n\r\n 1. item2\r\n 2. item3\r\n 3. item4\r\n 4. item5"));
}

TEST_F(Shutdown, RecorderAndCompanionProgramAreToldToStop)
{
    t->options.OptWinRecorder = true;
    t->runtime.RecorderProcessId = 4242;
    launcher->runningPid = 4242;
    t->runtime.PellarPresent = true;
    t->runtime.PellarCommand = QStringLiteral("x");
    UnloadMainForm(t.console());
    EXPECT_EQ(launcher->closed, QList<qint64>{4242});
    EXPECT_EQ(launcher->started, QStringList{QStringLiteral("Dravel /stop")});
    EXPECT_TRUE(t->runtime.PellarCommand.isEmpty());

    // A recorder that has ended yields no window; nothing is touched.
    launcher->closed.clear();
    launcher->runningPid = 0;
    ShutDownConsole(t.console());
    EXPECT_TRUE(launcher->closed.isEmpty());
}
