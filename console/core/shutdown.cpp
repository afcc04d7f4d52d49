#include "shutdown.h"

#include "classes/classes.h"
#include "console.h"
#include "mainwin/main_form.h"
#include "platform/process_launcher.h"
#include "platform/program_folder.h"
#include "seat_lookups.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "utilities.h"

#include <QFile>

namespace {

QString dataAdItem(const Console &console, int i)
{
    return console.texts.value(QStringLiteral("MStr_DataAdItem(%1)").arg(i)).trimmed();
}

} // namespace

bool QueryUnloadMainForm(Console &console)
{
    if (console.mainwin.MainBusyPointer || console.mainwin.HandBoxBusyPointer || !console.core.UiIdle)
        return false;
    if (!console.options.OptSkipHardware && console.modes.CurrentFunction != 0) {
        ShowMessage(console, console.texts.value("MStr_PleaseCancelAllFunction"), 64,
                    console.texts.value("MStr_Message"));
        return false;
    }
    return ConfirmExitPending(console);
}

QString BuildPendingWorkText(Console &console)
{
    const AdvanceOptions &opt = console.options;
    CoreServices &svc = console.runtime.services;
    QStringList items;
    if (opt.OptCall && console.classes.RollCallUnsaved)
        items << dataAdItem(console, 1);
    if (opt.OptAdd && HasBonusEntries(console))
        items << dataAdItem(console, 2);
    if (console.exam.ExamQuestionsCollected > 0 && console.exam.ExamIssueQuestion == 1)
        items << console.texts.value("MStr_ExamScore");
    if (opt.OptEmbody && svc.AnyRollCallFileInUse(console))
        items << dataAdItem(console, 3);
    if (opt.OptEmbody && svc.AnyBonusFileInUse(console))
        items << dataAdItem(console, 4);
    if (opt.OptEmbody && svc.AnyScoreFileInUse(console))
        items << dataAdItem(console, 5);
    if (svc.RatingUnsaved(console))
        items << dataAdItem(console, 6);
    if (items.isEmpty())
        return QString();

    const QString crlf = QStringLiteral("\r\n");
    QString text = console.texts.value("MStr_AbandonListData") + crlf;
    for (int i = 0; i < items.size(); ++i)
        text += crlf + QStringLiteral("%1. ").arg(i + 1, 2) + items.at(i);
    return text;
}

bool ConfirmExitPending(Console &console)
{
    const QString text = BuildPendingWorkText(console);
    if (text.isEmpty())
        return true;
    return ShowMessage(console, text, 68, console.texts.value("MStr_Message"), true, false) == MsgOk;
}

void UnloadMainForm(Console &console)
{
    CoreServices &svc = console.runtime.services;
    console.core.AppClosingFlag = true;
    svc.CloseBoxConnections(console);
    svc.UnloadBoxSockets(console);
    svc.StopWinsock(console);
    SetBusyState(console, false);
    CenterMouseCursor(console);
    LockMouseCursor(console);
    svc.SendAllBoxesStop(console);
    ShutDownConsole(console);
    UnlockMouseCursor(console);
    StopPellar(console);
}

void ShutDownConsole(Console &console)
{
    RuntimeState &run = console.runtime;
    CoreServices &svc = run.services;
    console.core.ShuttingDown = true;

    svc.SaveTeacherInfo(console);

    if (MainForm *main = console.mainwin.MainWindow.get()) {
        QStringList timers = MainForm::timerNames();
        timers.removeAll(QStringLiteral("ReceiveTimer")); // stopped with the host link
        main->stopTimers(timers);
    }

    run.ScreenBroadcastLock = false;

    svc.ResetPictureLayout(console);
    svc.SelectDefaultVideoInput(console);

    svc.SendZylIdle(console);
    svc.ClearSourceButtons(console);
    ClearSeatOperFlags(console);
    svc.SendBoxShutdown(console);
    svc.InitZylBoxes(console);
    svc.CloseHostLink(console);
    svc.ClearChannelMarkCopy(console);

    for (void (*unload)(Console &) :
         {UnloadSeatGrid, UnloadBoxCallPanel, UnloadBoxCodePanel, UnloadConnectPanel, UnloadDividerPanel,
          UnloadDeskCodePanel, UnloadPcNoPanel, UnloadSeatBackShapes, UnloadSeatFacePanel, UnloadTuitionIcons,
          UnloadExerciseIcons, UnloadBroadcastIcons, UnloadFreeMusicIcons, UnloadExamIcons, UnloadQaIcons,
          UnloadCallIcons, UnloadVideoChannelPanel, UnloadBoothPanel, UnloadBoothCodePanel, UnloadTranSysIcons,
          UnloadHubPanel, UnloadIpPanel})
        unload(console);

    run.HistoryWindowMayClose = true;
    for (const char *form : {"SerialHistoryForm", "OneStatisticsForm", "RecorderForm", "RecorderForm_V2",
                             "TeacherDigRecForm", "TeacherForm", "ClassForm", "HandBoxForm",
                             "StuffMakeRecordForm", "AssignPlayForm", "TapeRecForm"})
        svc.UnloadFormIfLoaded(console, QLatin1String(form));
    console.mainwin.HandBoxLoaded = false;

    if (console.options.OptWinRecorder) {
        if (const qint64 window = FindProcessWindow(console, run.RecorderProcessId))
            run.launcher->requestClose(window);
    }

    const QString workTemp = svc.WorkTempFolder(console);
    if (!workTemp.isEmpty()) {
        QFile::remove(joinPath(workTemp, run.files.NewRecordingFile));
        QFile::remove(joinPath(workTemp, run.files.AdvanceOptionFile));
    }

    console.core.ShuttingDown = false;
}

qint64 FindProcessWindow(Console &console, qint64 processId)
{
    return console.runtime.launcher->isRunning(processId) ? processId : 0;
}

void StopPellar(Console &console)
{
    RuntimeState &run = console.runtime;
    if (!run.PellarPresent)
        return;
    run.launcher->startDetached(QStringLiteral("Dravel"), {QStringLiteral("/stop")});
    run.PellarCommand.clear();
}
