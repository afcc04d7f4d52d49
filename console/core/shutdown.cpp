#include "shutdown.h"

#include "boxcmd/connect_sub.h"
#include "camera/camera_video.h"
#include "classes/classes.h"
#include "console.h"
#include "core/file_helpers.h"
#include "core/teacher_files.h"
#include "exam/exam_results.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/serial_history_form.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "netbox/network_boxes.h"
#include "panel/button_panel.h"
#include "platform/close_request.h"
#include "platform/process_launcher.h"
#include "platform/program_folder.h"
#include "rating/console_recording.h"
#include "records/class_records.h"
#include "recorders/box_recorders.h"
#include "seat_lookups.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "utilities.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

// Item i of the pending-work list is the text under the key "MStr_DataAdItem(i)", trimmed; for
// example, i = 3 reads "MStr_DataAdItem(3)".
QString dataAdItem(const Console &console, int i)
{
    return console.texts.value(QStringLiteral("MStr_DataAdItem(%1)").arg(i)).trimmed();
}

} // namespace

namespace {

// Busy while either busy pointer is set or the interface is not idle; both the close test and the
// end request wait on this.
bool consoleBusy(const Console &console)
{
    return console.mainwin.MainBusyPointer || console.mainwin.HandBoxBusyPointer || !console.core.UiIdle;
}

constexpr int EndRetryMs = 200;

// Reschedules itself on the application object every EndRetryMs until the main window exists,
// start-up is done and the console is idle. It captures the console by reference, so the console
// must outlive the retries. The close it finally makes runs QueryUnloadMainForm, which accepts
// because EndRequested is set.
void endWhenIdle(Console &console)
{
    MainForm *main = console.mainwin.MainWindow.get();
    if (!main || !console.core.StartupDone || consoleBusy(console)) {
        // The start, or a hardware batch, is still under way; its windows
        // close as they show, so it comes to its end soon.
        QTimer::singleShot(EndRetryMs, qApp, [&console] { endWhenIdle(console); });
        return;
    }
    main->close();
}

} // namespace

// EndRequested is set first, so any close from here on skips the questions.
void RequestConsoleEnd(Console &console)
{
    console.core.EndRequested = true;
    CloseModalWindowsFromNowOn();
    endWhenIdle(console);
}

// The busy check comes before the end request, so even a requested end is refused while busy. The
// endWhenIdle retry loop depends on this order.
bool QueryUnloadMainForm(Console &console)
{
    if (consoleBusy(console))
        return false;
    // Nobody is there to answer a question when the program is told to end.
    if (console.core.EndRequested)
        return true;
    if (!console.options.OptSkipHardware && console.modes.CurrentFunction != 0) {
        ShowMessage(console, console.texts.value("MStr_PleaseCancelAllFunction"), 64,
                    console.texts.value("MStr_Message"));
        return false;
    }
    return ConfirmExitPending(console);
}

// Each item needs both its option and the subsystem's answer. The exam score counts only when
// answers were collected and the quiz is back at question 1.
PendingWork FindPendingWork(Console &console)
{
    const AdvanceOptions &opt = console.options;
    PendingWork work;
    work.rollCall = opt.OptCall && RollCallUnsaved(console);
    work.bonus = opt.OptAdd && HasBonusEntries(console);
    work.examScore = console.exam.ExamQuestionsCollected > 0 && console.exam.ExamIssueQuestion == 1;
    work.rollCallFiles = opt.OptEmbody && AnyRollCallFileInUse(console);
    work.bonusFiles = opt.OptEmbody && AnyBonusFileInUse(console);
    work.scoreFiles = opt.OptEmbody && AnyScoreFileInUse(console);
    work.rating = RatingUnsaved(console);
    return work;
}

// Items are numbered in PendingWork order, with the number right-aligned to width 2. With the roll
// call and the rating pending, the text is the question, CRLF, then "\r\n 1. " plus item 1 and
// "\r\n 2. " plus item 6.
QString PendingWorkText(const Console &console, const PendingWork &work)
{
    QStringList items;
    if (work.rollCall)
        items << dataAdItem(console, 1);
    if (work.bonus)
        items << dataAdItem(console, 2);
    if (work.examScore)
        items << console.texts.value("MStr_ExamScore");
    if (work.rollCallFiles)
        items << dataAdItem(console, 3);
    if (work.bonusFiles)
        items << dataAdItem(console, 4);
    if (work.scoreFiles)
        items << dataAdItem(console, 5);
    if (work.rating)
        items << dataAdItem(console, 6);
    if (items.isEmpty())
        return QString();

    const QString crlf = QStringLiteral("\r\n");
    QString text = console.texts.value("MStr_AbandonListData") + crlf;
    for (int i = 0; i < items.size(); ++i)
        text += crlf + QStringLiteral("%1. ").arg(i + 1, 2) + items.at(i);
    return text;
}

QString BuildPendingWorkText(Console &console)
{
    return PendingWorkText(console, FindPendingWork(console));
}

bool ConfirmExitPending(Console &console)
{
    const QString text = BuildPendingWorkText(console);
    if (text.isEmpty())
        return true;
    // Only an answer of MsgOk gives the pending work up; any other answer keeps the window open.
    return ShowMessage(console, text, 68, console.texts.value("MStr_Message"), true, false) == MsgOk;
}

// AppClosingFlag is set before the box connections close. The mouse stays centred and locked while
// the boxes stop and the shutdown runs, and the companion program is stopped last.
void UnloadMainForm(Console &console)
{
    console.core.AppClosingFlag = true;
    CloseBoxConnections(console);
    UnloadBoxSockets(console);
    StopWinsock(console);
    SetBusyState(console, false);
    CenterMouseCursor(console);
    LockMouseCursor(console);
    SendAllBoxesStop(console);
    ShutDownConsole(console);
    UnlockMouseCursor(console);
    StopPellar(console);
}

void ShutDownConsole(Console &console)
{
    RuntimeState &run = console.runtime;
    console.core.ShuttingDown = true;

    // Teacher information is saved before any timer, panel or window goes.
    SaveTeacherInfo(console);

    // The window's timers; the receive timer stops with the host link.
    for (const QString &name : WindowTimers::names())
        console.mainwin.timers[name].stop();
    if (console.seats.pairing.BoxConnectTimer)
        console.seats.pairing.BoxConnectTimer->stop();

    console.core.ScreenBroadcastLock = false;

    ResetPictureLayout(console);
    SelectDefaultVideoInput(console);

    ConnectSub::SendZylIdle(console);
    ClearSourceButtons(console);
    ClearSeatOperFlags(console);
    ConnectSub::SendBoxShutdown(console);
    ConnectSub::InitZylBoxes(console);
    CloseHostLink(console);
    ClearChannelMarkCopy(console);

    for (void (*unload)(Console &) :
         {UnloadSeatGrid, UnloadBoxCallPanel, UnloadBoxCodePanel, UnloadConnectPanel, UnloadDividerPanel,
          UnloadDeskCodePanel, UnloadPcNoPanel, UnloadSeatBackShapes, UnloadSeatFacePanel, UnloadTuitionIcons,
          UnloadExerciseIcons, UnloadBroadcastIcons, UnloadFreeMusicIcons, UnloadExamIcons, UnloadQaIcons,
          UnloadCallIcons, UnloadVideoChannelPanel, UnloadBoothPanel, UnloadBoothCodePanel, UnloadTranSysIcons,
          UnloadHubPanel, UnloadIpPanel})
        unload(console);

    // Set before the history window is unloaded so that its unload goes through.
    console.hostlink.HistoryWindowMayClose = true;
    for (void (*unload)(Console &) :
         {UnloadHistoryWindow, UnloadOneStatisticsForm, UnloadRecorderForm, UnloadRecorderForm_V2,
          UnloadTeacherDigRecForm, UnloadTeacherForm, UnloadClassForm, UnloadHandBoxForm, UnloadStuffMakeRecordForm,
          UnloadAssignPlayForm, UnloadTapeRecForm})
        unload(console);
    console.mainwin.HandBoxLoaded = false;

    if (console.options.OptWinRecorder) {
        // FindProcessWindow returns 0 once the recorder has stopped, so a close request goes only
        // to a running recorder.
        if (const qint64 window = FindProcessWindow(console, run.RecorderProcessId))
            run.launcher->requestClose(window);
    }

    const QString workTemp = console.folders.WorkTempFolder;
    // The temporary files are removed only when a work folder is set.
    if (!workTemp.isEmpty()) {
        ShellDeleteFile(joinPath(workTemp, QLatin1String(NewRecordingFile)));
        ShellDeleteFile(joinPath(workTemp, QLatin1String(AdvanceOptionFile)));
    }

    console.core.ShuttingDown = false;
}

qint64 FindProcessWindow(Console &console, qint64 processId)
{
    // While the process runs, its id stands for its window; otherwise the result is 0.
    return console.runtime.launcher->isRunning(processId) ? processId : 0;
}

void StopPellar(Console &console)
{
    RuntimeState &run = console.runtime;
    // Nothing is started when the companion program is absent; PellarCommand is cleared only after
    // the stop command has been launched.
    if (!run.PellarPresent)
        return;
    run.launcher->startDetached(QStringLiteral("Dravel"), {QStringLiteral("/stop")});
    run.PellarCommand.clear();
}
