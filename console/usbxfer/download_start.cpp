/*
 * Starts a material download from its window. It checks for the WAV encoder when needed, sets up
 * the repeats, puts the window into its running state and stages the files through the preparation
 * form. It then hands over to RunMaterialLoad, or to the offline run without the hardware. A start
 * that fails after the running state is entered ends through stopBeforeRun. After the run come the
 * kind's AfterRun hook and any pending recorder-module update.
 */
#include "usbxfer/download_start.h"

#include "boxcmd/box_recorder_frames.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/program_folders.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "usbxfer/download_run.h"
#include "usbxfer/download_stop.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/download_view.h"
#include "usbxfer/load_staging.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/recorder_module_update.h"
#include "usbxfer/scan_teacher_file_form.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QFileInfo>

namespace {

void notice(Console &console, const QString &text)
{
    ShowMessage(console, text, 64, console.texts.value("MStr_Message"));
}

bool anythingStaged(const LoadJob &d)
{
    // Only segments 1..MaterialSegments are checked, so index 0 of both lists is never read. The
    // loop returns at the first segment that has either a teacher path or a student path.
    for (int n = 1; n <= MaterialSegments; ++n) {
        if (!d.TeacherFileList[size_t(n)].Path.isEmpty() || !d.StudentFileList[size_t(n)].Path.isEmpty())
            return true;
    }
    return false;
}

// The download ends before it began: Stop as the run's end would press it.
void stopBeforeRun(Console &console)
{
    // The flag is set before the click, so DownloadStopClick goes straight to StopFileLoad.
    // Without it, the click would only grey the button and wait for a run that never starts.
    console.usbxfer.TransferStopRequested = true;
    DownloadStopClick(console);
}

} // namespace

void EnterLoadRunning(Console &console)
{
    LoadJob &d = ActiveLoad(console);
    d.LoadingFlag = true;
    // StopFileLoad sets this flag at the end of every run, so it is cleared here before the new
    // run begins.
    console.usbxfer.LoadStopRequested = false;
    d.View.StartEnabled = false;
    d.View.StopEnabled = true;
    d.View.CloseEnabled = false;
    d.View.RangeEnabled = false;
    RedrawDownload(console);
}

bool PrepareLoadStaging(Console &console)
{
    EnsureFolderPath(console, console.folders.TeacherLoadFolder);
    EnsureFolderPath(console, console.folders.StudentLoadFolder);
    if (!RunScanTeacherFileForm(console)) {
        // The fetch has switched the teacher box off again.
        notice(console, console.texts.value("MStr_TeacherUsbConnectFail"));
        stopBeforeRun(console);
    }
    // The result is whatever TeacherScanPending the form left behind, not the form's own return
    // value. When the form fails, the download has already been stopped here.
    return console.download.TeacherScanPending;
}

void StartMaterialLoad(Console &console, int repeatCount, int segment)
{
    MaterialLoadState &m = console.download;
    LoadJob &d = ActiveLoad(console);
    UsbXferState &x = console.usbxfer;
    // The encoder is required only when the download is not simulated, WAV conversion is on and a
    // selected row is a WAV. The return happens before any state changes, so the window stays
    // idle.
    if (!console.runtime.SimMaterialLoad && ActiveStagingRules(console).convertWav && SelectionHasWav(console) && !QFileInfo(console.folders.EncoderExe).isFile()) {
        const TextVariables &t = console.texts;
        notice(console, t.value("MStr_FileLost_1") + QStringLiteral("Encoder.exe") + t.value("MStr_FileLost_2"));
        return;
    }
    x.SubmitRepeatCount = repeatCount;
    x.SubmitRound = 0;
    // StopFileLoad sets this flag when it reports a folder-deletion failure; resetting it lets
    // that message show once per run.
    m.StagingFailureShown = false;
    EnterLoadRunning(console);
    d.View.Lines.clear();
    ClearLoadSeats(console);
    // A failed preparation has already stopped the download, so nothing is left to undo here.
    if (!PrepareLoadStaging(console))
        return;
    // An empty staging is refused only with the hardware; the offline run proceeds with nothing
    // staged.
    if (!console.options.OptSkipHardware && !anythingStaged(d)) {
        notice(console, console.texts.value("MStr_AvailFileTotalIsZero"));
        stopBeforeRun(console);
        return;
    }
    // The stop request is cleared only now, after every early stop, so the run starts without one
    // pending.
    x.TransferStopRequested = false;
    // The flag is cleared before the run; if the run sets it, the recorder-module update is
    // offered once the run returns.
    x.FirmwarePending = false;
    if (console.options.OptSkipHardware)
        RunMaterialLoadOffline(console);
    else
        RunMaterialLoad(console, segment);
    // The kind's hook runs only with the hardware, whether the run finished or was stopped. The
    // default material kind has no hook.
    if (const auto afterRun = ActiveLoadKind(console).AfterRun; afterRun && !console.options.OptSkipHardware)
        afterRun(console);
    if (x.FirmwarePending) {
        x.FirmwarePending = false;
        UpdateRecorderModule(console);
    }
}
