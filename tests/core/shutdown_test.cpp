/*
 * Tests how the console closes: whether the main window's close is refused, which pending-work
 * question it asks, and what the ordered shutdown clears, saves, deletes and stops. The fixture
 * wraps a TestConsoleApp, whose `messages` records each message shown and whose `answer` is the
 * reply given to each question. It maps the message keys to their own names and the six
 * `MStr_DataAdItem(i)` texts to " itemi ", so expected strings name exactly which text was used.
 * Tests that close the running window call startConsole first; the others work on the unstarted
 * console state.
 */
#include "app/shutdown.h"
#include "app/startup.h"
#include "boxcmd/source_table.h"
#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/core_state.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/option_record.h"
#include "core/runtime_state.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "core/utilities.h"
#include "exam/exam_results.h"
#include "exam/exam_state.h"
#include "exam/results_state.h"
#include "mainwin/main_form.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/pending_work.h"
#include "panel/panel_state.h"
#include "rating/rating_state.h"
#include "recorders/box_recorders.h"
#include "recorders/recorders_state.h"
#include "records/records_state.h"
#include "seatmap/seat_controls.h"
#include "support/test_console_app.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Shutdown : public ::testing::Test {
protected:
    void SetUp() override { setTexts(); }

    void startConsole()
    {
        // An ASSERT inside this helper only returns from the helper, so a failed start still lets
        // the calling test run on.
        ASSERT_EQ(t.start(), StartupResult::Running);
        setTexts(); // the start applied the built-in set over them
    }

    void setTexts()
    {
        for (const char *key : {"MStr_PleaseCancelAllFunction", "MStr_AbandonListData", "MStr_ExamScore"})
            t->texts.set(QLatin1String(key), QLatin1String(key));
        for (int i = 1; i <= 6; ++i)
            t->texts.set(QStringLiteral("MStr_DataAdItem(%1)").arg(i), QStringLiteral(" item%1 ").arg(i));
    }

    TestConsoleApp t;
    // These references alias the app's fields: `answer` is the button the test console returns to
    // any question, and `launcher` records each command line started.
    QStringList &messages = t.messages;
    int &answer = t.answer;
    std::shared_ptr<RecordingLauncher> &launcher = t.launcher;
};

} // namespace

TEST_F(Shutdown, ClosingTheWindowRunsTheOrderedShutdown)
{
    startConsole();
    // The work drive's temporary files: the recording and the option copy.
    const QString temp = QDir(t.folder()).relativeFilePath(t->folders.WorkTempFolder);
    // The files below are written through a path relative to the test folder, so a path leading
    // out of it would write elsewhere.
    ASSERT_FALSE(temp.startsWith(QLatin1String(".."))) << "the work drive lies in the test's folder";
    t.writeFile(temp + QStringLiteral("/NewFile.wav"), "x");
    t.writeFile(temp + QStringLiteral("/AdvanceOption.Par"), "x");
    MainForm &form = *t->mainwin.MainWindow;
    t->seats.SeatInfo[5].Talk = true;
    t->seats.PendingTalk[5].New = true;
    t->panel.MusicButtonOn[1] = true;
    t->panel.MOutButtonOn = true;
    // The statistics and tape windows are opened here so that the close can be seen to shut them.
    ToggleOneStatisticsForm(t.console());
    ASSERT_TRUE(t->results.OneStatisticsOpen);
    ShowTapeRecForm(t.console());

    EXPECT_TRUE(form.close());
    EXPECT_FALSE(t->recorders.TapeRecWindow) << "the tape window is unloaded";
    EXPECT_FALSE(t->results.OneStatisticsOpen) << "the live window is closed";
    EXPECT_FALSE(form.isVisible());
    // With no function running and nothing pending, the close asks nothing.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(t->core.AppClosingFlag);
    // After the shutdown completes, AppClosingFlag stays set while ShuttingDown is clear again.
    EXPECT_FALSE(t->core.ShuttingDown);
    EXPECT_FALSE(form.timer(QStringLiteral("BoxHelpTimer"))->isActive());
    EXPECT_FALSE(t->mainwin.HandBoxWindow) << "the floating console is unloaded";
    // The source buttons were cleared.
    EXPECT_FALSE(t->panel.MusicButtonOn[1] || t->panel.MOutButtonOn);
    // The seats' operation flags were cleared before the boxes stopped.
    EXPECT_FALSE(t->seats.SeatInfo[5].Talk);
    EXPECT_FALSE(t->seats.PendingTalk[5].New);
    // The teacher list was saved; the seat controls are gone.
    EXPECT_TRUE(QFileInfo::exists(t.folder() + QStringLiteral("/Class/TeacherInfo.Par")));
    EXPECT_FALSE(t->seats.controls.isLoaded(SeatControlSet::SeatBackShapes));
    EXPECT_FALSE(t->seats.controls.exists(SeatElement::BackColorShap, 1));
    EXPECT_FALSE(QFileInfo::exists(t->folders.WorkTempFolder + QStringLiteral("/NewFile.wav")));
    EXPECT_FALSE(QFileInfo::exists(t->folders.WorkTempFolder + QStringLiteral("/AdvanceOption.Par")));
    // No companion program is present in this lab, so nothing is launched to stop it.
    EXPECT_TRUE(launcher->started.isEmpty());
}

TEST_F(Shutdown, ActiveFunctionOnTheHardwareRefusesWithOneMessage)
{
    startConsole();
    t->core.CurrentFunction = 2;
    t->exam.ExamQuestionsCollected = 3; // answers collected: work is pending
    // A running function with collected answers is refused with the single cancel message, before
    // any pending-work question.
    EXPECT_FALSE(t->mainwin.MainWindow->close());
    EXPECT_EQ(messages, QStringList{QStringLiteral("MStr_PleaseCancelAllFunction")});
    EXPECT_TRUE(t->mainwin.MainWindow->isVisible());
    EXPECT_FALSE(t->core.AppClosingFlag);

    // Without the hardware the close goes on to the pending-work question.
    messages.clear();
    // Skipping the hardware lets the check move on; the collected answers then raise the
    // pending-work question, and Cancel keeps the window open.
    t->options.OptSkipHardware = true;
    answer = MsgCancel;
    EXPECT_FALSE(QueryUnloadMainForm(t.console()));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QLatin1String("MStr_AbandonListData")));
}

TEST_F(Shutdown, BusyConsoleRefusesSilently)
{
    startConsole();
    // With SetBusyState given false the close is refused; afterwards the hand-box busy pointer and
    // a non-idle UI each refuse on their own, and none of them shows a message.
    SetBusyState(t.console(), false);
    EXPECT_FALSE(t->mainwin.MainWindow->close());
    SetBusyState(t.console(), true);
    t->mainwinState.HandBoxBusyPointer = true;
    EXPECT_FALSE(QueryUnloadMainForm(t.console()));
    t->mainwinState.HandBoxBusyPointer = false;
    t->core.UiIdle = false;
    EXPECT_FALSE(QueryUnloadMainForm(t.console()));
    EXPECT_TRUE(messages.isEmpty());
    t->core.UiIdle = true;
    EXPECT_TRUE(QueryUnloadMainForm(t.console()));
}

TEST_F(Shutdown, PendingWorkIsNumberedInItsOrder)
{
    PendingWork work;
    // No pending work gives an empty text, and ConfirmExitPending then returns true without
    // asking.
    EXPECT_EQ(PendingWorkText(t.console(), work), QString());
    EXPECT_TRUE(ConfirmExitPending(t.console()));
    EXPECT_TRUE(messages.isEmpty());

    work.rating = true;
    // Items are numbered by their place in the list, not by item number, and the spaces around
    // each item text are gone. Rating alone is " 1. item6". With roll call and exam score added,
    // the list runs item1, MStr_ExamScore, item6.
    EXPECT_EQ(PendingWorkText(t.console(), work), QStringLiteral("MStr_AbandonListData\r\n\r\n 1. item6"));

    work.rollCall = true;
    work.examScore = true;
    EXPECT_EQ(PendingWorkText(t.console(), work),
              QStringLiteral("MStr_AbandonListData\r\n\r\n 1. item1\r\n 2. MStr_ExamScore\r\n 3. item6"));

    work = PendingWork{};
    work.bonus = work.rollCallFiles = work.bonusFiles = work.scoreFiles = true;
    EXPECT_EQ(PendingWorkText(t.console(), work),
              QStringLiteral("MStr_AbandonListData\r\n\r\n 1. item2\r\n 2. item3\r\n 3. item4\r\n 4. item5"));
}

TEST_F(Shutdown, ExamScoreIsPendingWhileQuestionOneIsNextAndTheTeacherDecides)
{
    t->exam.ExamQuestionsCollected = 3;
    t->exam.ExamIssueQuestion = 1;
    // Three collected answers with question 1 next to issue leave the exam score as the only
    // pending item.
    EXPECT_EQ(BuildPendingWorkText(t.console()), QStringLiteral("MStr_AbandonListData\r\n\r\n 1. MStr_ExamScore"));
    // The score counts only while question 1 is the next to issue.
    t->exam.ExamIssueQuestion = 2;
    EXPECT_EQ(BuildPendingWorkText(t.console()), QString());

    t->exam.ExamIssueQuestion = 1;
    // The reply decides: Cancel keeps the console running, OK lets it exit.
    answer = MsgCancel;
    EXPECT_FALSE(ConfirmExitPending(t.console()));
    answer = MsgOk;
    EXPECT_TRUE(ConfirmExitPending(t.console()));
}

TEST_F(Shutdown, CollectionsAndBonusAreAskedOnlyWithTheirOptions)
{
    // A file in each aggregation, a bonus and a roll call, all unsaved.
    for (AggregationTables *tables : {&t->records.RollCalls, &t->records.Bonuses, &t->records.Scores})
        tables->Files[7].InUse = true;
    t->records.BonusTable[2].Score = QStringLiteral("   1.0");
    t->classes.RollCallUnsaved = true;
    // With all three options off, none of the five roll-call, bonus or aggregation items is
    // pending, even though each has unsaved data.
    t->options.OptEmbody = false;
    t->options.OptAdd = false;
    t->options.OptCall = false;
    PendingWork work = FindPendingWork(t.console());
    EXPECT_FALSE(work.rollCall || work.bonus || work.rollCallFiles || work.bonusFiles || work.scoreFiles);
    EXPECT_FALSE(work.rating);
    t->options.OptEmbody = true;
    t->options.OptAdd = true;
    t->options.OptCall = true;
    work = FindPendingWork(t.console());
    EXPECT_TRUE(work.rollCall && work.bonus && work.rollCallFiles && work.bonusFiles && work.scoreFiles);
    // A freed slot is no pending work.
    t->records.Scores.Files[7].InUse = false;
    EXPECT_FALSE(FindPendingWork(t.console()).scoreFiles);
}

TEST_F(Shutdown, RecorderAndCompanionProgramAreToldToStop)
{
    t->options.OptWinRecorder = true;
    auto recorder = std::make_shared<FakeLaunchedProgram>();
    t->runtime.RecorderProgram = recorder;
    t->runtime.PellarPresent = true;
    t->runtime.PellarProgram = QStringLiteral("Dravel");
    t->runtime.PellarCommand = QStringLiteral("x");
    UnloadMainForm(t.console());
    // Stopping asks the recorder to close once and starts the companion as its program name
    // followed by " /stop", then empties its command.
    EXPECT_EQ(recorder->closeRequests, 1);
    EXPECT_EQ(launcher->started, QStringList{QStringLiteral("Dravel /stop")});
    EXPECT_TRUE(t->runtime.PellarCommand.isEmpty());

    // Without the external recorder option the recorder is left alone.
    t->options.OptWinRecorder = false;
    // A later shutdown without the external-recorder option sends no second close request.
    ShutDownConsole(t.console());
    EXPECT_EQ(recorder->closeRequests, 1);
}
