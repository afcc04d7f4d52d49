/*
 * Starts and re-enters a work collection. StartSubmitWork checks the converter, asks for the class
 * folder, prepares the folders and the window, then runs the scan and returns only when it ends.
 * EnterSubmitRepeat puts the window into its running state, and the run calls it again at each
 * later repeat.
 */
#include "usbxfer/submit_start.h"

#include "core/advance_options.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/program_folders.h"
#include "core/text_variables.h"
#include "usbxfer/student_work_folders.h"
#include "usbxfer/submit_run.h"
#include "usbxfer/submit_selection.h"
#include "usbxfer/submit_stop.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/submit_view.h"
#include "usbxfer/usb_folder_form.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFileInfo>

namespace {

void notice(Console &console, const QString &text)
{
    ShowMessage(console, text, 64, console.texts.value("MStr_Message"));
}

} // namespace

void StartSubmitWork(Console &console, int repeatCount)
{
    UsbXferState &x = console.usbxfer;
    // These are reset before any check, so an early return still leaves round 0.
    x.SubmitRepeatCount = repeatCount;
    x.SubmitRound = 0;
    // The converter is needed only for real copies with decoding on, and for any kind except
    // practice recordings.
    if (!console.options.OptSkipHardwareCopy && console.options.OptDecodeVoa
        && !ActiveSubmitKind(x).PracticeRecordings
        && !QFileInfo(console.folders.DecoderExe).isFile()) {
        const TextVariables &t = console.texts;
        // The whole path: where the lab's converter belongs.
        notice(console, t.value("MStr_FileLost_1") + QDir::toNativeSeparators(console.folders.DecoderExe)
                            + t.value("MStr_FileLost_2"));
        return;
    }
    // Any result other than 1 from the folder form leaves the window as it was.
    if (ShowUsbFolderForm(console) != 1)
        return;
    // A folder that cannot be made shows as the boxes' failed copies.
    EnsureFolderPath(console, ClassWorkFolder(console));

    EnterSubmitRepeat(console);

    const QString temp = console.folders.ExImTempFolder;
    // EnterSubmitRepeat has already set ScanFlag, so ForceSubmitStop can bring the window back out
    // of its running state here. Without that flag, stopCollection would do nothing.
    if (!DeleteFolderTree(temp)) {
        notice(console, console.texts.value("MStr_DeleteTempFolderFail"));
        ForceSubmitStop(console);
        return;
    }
    EnsureFolderPath(console, temp);

    // FillSubmitScanOrder sets only the boxes bar, so the files bar is set here. Clearing
    // TransferStopRequested makes the first Stop press a request rather than a forced stop.
    FillSubmitScanOrder(console);
    ActiveCollection(x).SubmitView.FilesMax = ChosenSegmentCount(console);
    x.TransferStopRequested = false;
    RunSubmitWorkScan(console);
}

void EnterSubmitRepeat(Console &console)
{
    UsbXferState &x = console.usbxfer;
    SubmitWorkView &view = ActiveCollection(x).SubmitView;
    // ScanFlag is set first so that a stop can act on this repeat.
    ActiveCollection(x).ScanFlag = true;
    x.StopRequested = false;
    view.ChoiceEnabled = false;
    view.StopEnabled = true;
    view.CloseEnabled = false;
    ResetSubmitState(console, true);
    view.Lines.clear();
    RedrawSubmitWork(console);
}
