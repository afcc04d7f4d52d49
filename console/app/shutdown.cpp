/*
 * Ends the console in two stages. RequestConsoleEnd sets EndRequested, makes modal windows close
 * from now on, and polls until start-up is done and the console is idle, then closes the main
 * window. The main window's unloading signal, connected at start-up, runs UnloadMainForm. It
 * closes the box connections, sends the stop to every box and runs ShutDownConsole.
 */
#include "app/shutdown.h"

#include "boxcmd/connect_sub.h"
#include "camera/camera_video.h"
#include "classes/classes.h"
#include "classes/seat_lookups.h"
#include "classes/teacher_files.h"
#include "core/advance_options.h"
#include "core/busy_and_focus.h"
#include "core/companion_program.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/runtime_state.h"
#include "core/utilities.h"
#include "exam/exam_results.h"
#include "hostlink/command_frame.h"
#include "hostlink/host_port.h"
#include "hostlink/hostlink_state.h"
#include "hostlink/serial_history_form.h"
#include "mainwin/main_form.h"
#include "mainwin/main_window.h"
#include "mainwin/mainwin_state.h"
#include "mainwin/pending_work.h"
#include "netbox/network_boxes.h"
#include "panel/button_panel.h"
#include "platform/close_request.h"
#include "platform/process_launcher.h"
#include "platform/program_folder.h"
#include "rating/console_recording.h"
#include "recorders/box_recorders.h"
#include "records/class_records.h"
#include "seatmap/seat_controls.h"
#include "seatmap/seat_grid.h"
#include "seatmap/seatmap_state.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace {

constexpr int EndRetryMs = 200;

// The retry captures the console by reference, so the Console must outlive the pending timer. With
// qApp as the context object, the call is dropped if the application is destroyed first.
void endWhenIdle(Console &console)
{
    MainForm *main = console.mainwin.MainWindow.get();
    // A missing main window, an unfinished start or a busy console all postpone the close by
    // EndRetryMs.
    if (!main || !console.core.StartupDone || ConsoleBusy(console)) {
        // The start, or a hardware batch, is still under way; its windows
        // close as they show, so it comes to its end soon.
        QTimer::singleShot(EndRetryMs, qApp, [&console] { endWhenIdle(console); });
        return;
    }
    main->close();
}

} // namespace

void RequestConsoleEnd(Console &console)
{
    console.core.EndRequested = true;
    CloseModalWindowsFromNowOn();
    endWhenIdle(console);
}

void UnloadMainForm(Console &console)
{
    console.core.AppClosingFlag = true;
    CloseBoxConnections(console);
    UnloadBoxSockets(console);
    StopWinsock(console);
    // The mouse is centred and locked from before the stop to all boxes until after
    // ShutDownConsole.
    SetBusyState(console, false);
    CenterMouseCursor(console);
    LockMouseCursor(console);
    SendAllBoxesStop(console);
    ShutDownConsole(console);
    UnlockMouseCursor(console);
    StopPellar(console);
    ReleaseVoiceLink(console);
}

void ShutDownConsole(Console &console)
{
    RuntimeState &run = console.runtime;
    // ShuttingDown is true only while this function runs; it is cleared again at its end.
    console.core.ShuttingDown = true;

    SaveTeacherInfo(console);

    // The window's timers; the receive timer stops with the host link.
    for (const QString &name : WindowTimers::names())
        console.mainwinState.timers[name].stop();
    // BoxConnectTimer may not exist, so it is stopped only when present.
    if (console.seatmap.pairing.BoxConnectTimer)
        console.seatmap.pairing.BoxConnectTimer->stop();

    console.core.ScreenBroadcastLock = false;

    ResetPictureLayout(console);
    SelectDefaultVideoInput(console);

    // The Zyl idle, box shutdown and Zyl reset commands all go out before CloseHostLink.
    ConnectSub::SendZylIdle(console);
    ClearSourceButtons(console);
    ClearSeatOperFlags(console);
    ConnectSub::SendBoxShutdown(console);
    ConnectSub::InitZylBoxes(console);
    CloseHostLink(console);
    ClearChannelMarkCopy(console);

    UnloadSeatGrid(console);
    UnloadAllControlSets(console);

    // HistoryWindowMayClose is set before the unload list, which begins with UnloadHistoryWindow.
    console.hostlink.HistoryWindowMayClose = true;
    // A braced list of plain function pointers, unloaded in the order written.
    for (void (*unload)(Console &) :
         {UnloadHistoryWindow, UnloadOneStatisticsForm, UnloadRecorderForm, UnloadRecorderForm_V2,
          UnloadTeacherDigRecForm, UnloadTeacherForm, UnloadClassForm, UnloadHandBoxForm, UnloadStuffMakeRecordForm,
          UnloadAssignPlayForm, UnloadTapeRecForm})
        unload(console);

    // The external recorder is only asked to close, and only when the option is on and a recorder
    // program is running.
    if (console.options.OptWinRecorder && run.RecorderProgram)
        run.RecorderProgram->requestClose();

    const QString workTemp = console.folders.WorkTempFolder;
    // An empty WorkTempFolder skips both deletes, so no file name is joined onto an empty folder.
    if (!workTemp.isEmpty()) {
        ShellDeleteFile(joinPath(workTemp, QLatin1String(NewRecordingFile)));
        ShellDeleteFile(joinPath(workTemp, QLatin1String(AdvanceOptionFile)));
    }

    console.core.ShuttingDown = false;
}

