/*
 * Starts the interpreter's transfer runs from a window's Start. StartTranCopy writes the ticked
 * channels and the range into the settings' transfer list and asks the voice folder window for the
 * run's folder. It then saves the transfer list and examinee list there, empties the temp folder
 * and hands the run to RunTranTransfer. StartTranLoad reads those two files back from a stored
 * folder, marks what they choose and runs towards the recorders. Both put the view into its
 * running state through beginRun, and clear TransferStopRequested, the flag a first Stop press
 * sets, just before the run goes.
 */
#include "interpreter/tran_transfer.h"

#include "core/console.h"
#include "core/folder_state.h"
#include "core/message_box.h"
#include "core/program_folders.h"
#include "core/settings_files.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "interpreter/audio_routing.h"
#include "interpreter/tran_transfer_rules.h"
#include "interpreter/tran_transfer_view.h"
#include "interpreter/voice_folder_form.h"
#include "interpreter/voice_folders.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr int RecorderBooths = 6;
constexpr int RoomChannels = 10;

// The channels the transfer list of a window's kind holds for it; the
// others keep their flags.
bool listedByWindow(TranRunKind kind, int channel)
{
    // A collection lists channels 1 to 10; a backup or load lists booths 1 to 6, the audio source
    // and the teacher. So in a backup, a flag of channel 8 in TranListFlags stays as it was.
    if (kind == TranRunKind::RoomToPc)
        return channel <= RoomChannels;
    return channel <= RecorderBooths || channel == AudioSourceChannel || channel == TeacherChannel;
}

// Puts the view into its running state: Stop works, Close does not, old result lines and done
// counters are gone, and StopRequested is cleared. The redraw shows this before the long run
// begins.
void beginRun(Console &console)
{
    TranTransferView &view = console.interpreter.TranView;
    view.Running = true;
    console.usbxfer.StopRequested = false;
    view.StopEnabled = true;
    view.CloseEnabled = false;
    view.Lines.clear();
    view.BoxesDone = view.FilesDone = view.DelayDone = 0;
    RedrawTranWindow(console);
}

// Slot 0 is skipped, since the arrays are indexed by channel number from 1. For example, channels
// 1, 3 and the teacher ticked give 3.
int countChosen(const std::array<bool, TranChannelCount + 1> &chosen)
{
    return int(std::count(chosen.begin() + 1, chosen.end(), true));
}

} // namespace

void StartTranCopy(Console &console, TranRunKind kind, const std::array<bool, TranChannelCount + 1> &ticked,
                   int first, int last)
{
    SettingsTables &list = console.settings;
    TranTransferView &view = console.interpreter.TranView;
    list.TranListFirst = qint16(first);
    list.TranListLast = qint16(last);
    TranChannelChoice chosen{};
    // chosen starts all false, so a ticked channel outside the window's list never counts in
    // BoxesMax or gets marks.
    for (int channel = 1; channel <= TranChannelCount; ++channel) {
        if (!listedByWindow(kind, channel))
            continue;
        chosen[size_t(channel)] = ticked[size_t(channel)];
        list.TranListFlags[size_t(channel)] = ticked[size_t(channel)];
    }
    view.BoxesMax = countChosen(chosen);
    view.BoxesDone = 0;
    // Anything but OK ends here, but the transfer list in the settings already holds the new range
    // and flags.
    if (ShowVoiceFolderForm(console) != 1)
        return;

    const QString folder = TranRunFolder(console);
    EnsureFolderPath(console, folder);
    SaveVoiceTransferList(console, QDir(folder).filePath(QLatin1String(TransferListFileName)));
    SaveVoiceTransferTable(console, QDir(folder).filePath(QLatin1String(ExamineeListFileName)));

    beginRun(console);
    InitTranChannels(console, true);
    // beginRun has already set Running, so StopTranTransfer does not return early and puts the
    // window back to idle.
    if (!DeleteRunFolder(console, console.folders.ExImTempFolder)) {
        ShowMessage(console, console.texts.value("MStr_DeleteTempFolderFail"), 64, console.texts.value("MStr_Message"));
        StopTranTransfer(console);
        return;
    }
    EnsureFolderPath(console, console.folders.ExImTempFolder);
    // The files bar counts the range: first 3 and last 7 give 5, and a single segment gives 1.
    view.FilesMax = TranRangeFiles(first, last);
    // Only the backup marks its copy table; the collection runs without marks.
    if (kind == TranRunKind::VoiceToPc)
        MarkTranChannels(console.interpreter.TranCopyMarks, chosen, first, last);
    console.usbxfer.TransferStopRequested = false;
    RunTranTransfer(console, kind);
}

void StartTranLoad(Console &console, const QString &folder)
{
    TranTransferView &view = console.interpreter.TranView;
    // The loaded files overwrite TranListFirst, TranListLast and TranListFlags in the settings,
    // which the next lines read back. The channels come only from the stored flags of recorder
    // channels.
    InitTranLoadChannels(console);
    beginRun(console);
    console.folders.VoiceFolder2 = folder;
    const QDir dir(folder);
    LoadVoiceTransferList(console, dir.filePath(QLatin1String(TransferListFileName)));
    LoadVoiceTransferTable(console, dir.filePath(QLatin1String(ExamineeListFileName)));
    const SettingsTables &list = console.settings;
    VoiceTransferList loaded{list.TranListFirst, list.TranListLast, list.TranListFlags};
    const TranChannelChoice chosen = LoadedTranChannels(loaded);
    MarkTranChannels(console.interpreter.TranLoadMarks, chosen, list.TranListFirst, list.TranListLast);
    view.BoxesMax = countChosen(chosen);
    view.FilesMax = TranRangeFiles(list.TranListFirst, list.TranListLast);
    console.usbxfer.TransferStopRequested = false;
    RunTranTransfer(console, TranRunKind::PcToVoice);
}
