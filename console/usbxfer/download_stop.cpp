/*
 * Brings a material download back to idle. DownloadStopClick works in two stages. The first press
 * only sets TransferStopRequested and greys Stop, so the run can end after its box. A press while
 * that flag stands calls StopFileLoad. StopFileLoad finishes the box in hand unless loading is
 * simulated, drops the converters and deletes both staging folders. It then restores the window's
 * idle buttons and sets LoadStopRequested.
 */
#include "usbxfer/download_stop.h"

#include "boxcmd/box_recorder_frames.h"
#include "core/console.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/runtime_state.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/download_view.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/recorder_module_update.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

namespace {


// The box in hand finishes: its pause, the switch-off, the locks of what
// it received.
void finishBoxInHand(Console &console)
{
    UsbXferState &x = console.usbxfer;
    LoadJob &d = ActiveLoad(console);
    // UsbCollectDelay is paused only while a box is linked, and the two switch-off link commands
    // are sent only while the run is active. The segment locks below are sent either way.
    if (x.UsbRunActive || x.UsbBoxLinked) {
        d.View.clearInHand();
        d.View.StopEnabled = false;
        const LinkDelays &delays = console.hostlink.Delays;
        DownloadTransfer(console).showStopStep("MStr_OneStudentExportOk");
        if (x.UsbBoxLinked)
            DownloadTransfer(console).waitWithDelayBar(delays.UsbCollectDelay, true);
        DownloadTransfer(console).showStopStep("MStr_UsbOffLine");
        if (x.UsbRunActive) {
            SendBoxUsbLink(console, 2, -1, -1);
            SendBoxUsbLink(console, 2, 0, 0);
            DownloadTransfer(console).waitWithDelayBar(delays.UsbUnlinkDelay, true);
        }
    }
    // Sends a lock for every segment still marked loaded, even when no box was in hand.
    LockLoadedSegments(console);
}

} // namespace

void StopFileLoad(Console &console)
{
    MaterialLoadState &m = console.download;
    LoadJob &d = ActiveLoad(console);
    UsbXferState &x = console.usbxfer;
    // Returns at once when no download runs, so a repeated call does nothing.
    if (!d.LoadingFlag)
        return;
    if (!console.runtime.SimMaterialLoad)
        finishBoxInHand(console);
    // The converters' handles go with their files.
    m.Converters.clear();
    bool staged = DeleteRunFolder(console, console.folders.TeacherLoadFolder);
    // The second deletion is written before the "&&", so it runs even when the first deletion
    // failed.
    staged = DeleteRunFolder(console, console.folders.StudentLoadFolder) && staged;
    // StagingFailureShown limits the failure message to once per run; StartMaterialLoad resets it.
    if (!staged && !m.StagingFailureShown) {
        m.StagingFailureShown = true;
        ShowMessage(console, console.texts.value("MStr_DeleteTempFolderFail"), 64, console.texts.value("MStr_Message"));
    }
    DownloadView &view = d.View;
    view.Caption = console.texts.value(ActiveLoadKind(console).CaptionKey);
    // These flags are cleared only after finishBoxInHand, because it reads them to decide on the
    // pause and the switch-off.
    x.UsbRunActive = x.UsbBoxLinked = false;
    d.LoadingFlag = false;
    x.LoadStopRequested = true;
    view.clearInHand();
    view.StartEnabled = true;
    view.StopEnabled = false;
    view.CloseEnabled = true;
    view.RangeEnabled = true;
    RedrawDownload(console);
    // The flag is cleared before the update, so the same check in StartMaterialLoad after the run
    // does not offer the update a second time.
    if (x.FirmwarePending) {
        x.FirmwarePending = false;
        UpdateRecorderModule(console);
    }
}

void DownloadStopClick(Console &console)
{
    UsbXferState &x = console.usbxfer;
    if (x.TransferStopRequested) {
        StopFileLoad(console);
        return;
    }
    x.TransferStopRequested = true;
    ActiveLoad(console).View.StopEnabled = false;
    RedrawDownload(console);
}
