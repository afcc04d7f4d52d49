/*
 * Copies the voice segment files of one channel at a time between its recorder's drive and the PC,
 * as the link cycle's work on a box. Copies to the PC, for a recorder or a room channel, go
 * through copyToPc, which gathers the files in a staging folder and swaps it in only when every
 * file came through. The load toward the recorder writes straight onto the drive. Before each
 * file, the window's events run and the stop flag is checked, then the files bar advances and the
 * file is named on it. In a simulated run no drive is read or written.
 */
#include "interpreter/tran_transfer.h"

#include "core/console.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/settings_tables.h"
#include "core/text_variables.h"
#include "interpreter/tran_transfer_view.h"
#include "interpreter/voice_folders.h"
#include "usbxfer/box_drive.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The file in hand, as the files bar's picture names it.
void showFile(Console &console, const QString &name)
{
    TranTransferView &view = console.interpreter.TranView;
    view.FileTip = name.isEmpty() ? QString()
                                  : QLatin1Char(' ') + console.texts.value("MStr_FileName") + QStringLiteral(" : ")
                                        + name + QLatin1Char(' ');
    // Pumping here lets the new tip show while the copy is still running.
    TranTransfer(console).pump();
}

// Before each file: the window's events run, a stop ends the copy, the
// files bar advances.
bool nextFile(Console &console)
{
    TranTransfer(console).pump();
    // The stop is checked before the count goes up, so a stopped file is not counted on the bar.
    if (console.usbxfer.StopRequested)
        return false;
    ++console.interpreter.TranView.FilesDone;
    return true;
}

// The staged copy takes the place of the channel's folder; the earlier
// folder goes only once the new one is in place.
bool replaceFolder(const QString &staging, const QString &folder)
{
    // Example: folder ".../X" is moved aside to ".../X.earlier". Any leftover from an earlier run
    // is removed first, so the rename can succeed.
    const QString earlier = folder + QStringLiteral(".earlier");
    DeleteFolderTree(earlier);
    const bool hadEarlier = QFileInfo::exists(folder);
    // If the current folder can't be moved aside, nothing has changed; the caller then deletes the
    // staging folder.
    if (hadEarlier && !QDir().rename(folder, earlier))
        return false;
    if (!QDir().rename(staging, folder)) {
        // When the staged folder can't take its place, the earlier folder is moved back.
        if (hadEarlier)
            QDir().rename(earlier, folder);
        return false;
    }
    DeleteFolderTree(earlier);
    return true;
}

// A channel's segments from its recorder's drive into its folder under
// the run's folder. They are gathered in a folder of their own first, so
// that a stop or a file error leaves the channel's earlier backup as it
// was.
TranCopyEnd copyToPc(Console &console, int channel, const QString &drive, bool real, const QString &folderName,
                     const QList<int> &segments)
{
    TranChannelRow &row = console.interpreter.TranChannelTable[size_t(channel)];
    row.FilesCopied = 0;
    const QString folder = QDir(TranRunFolder(console)).filePath(folderName);
    const QString staging = folder + QStringLiteral(".incoming");
    DeleteFolderTree(staging);
    // If the staging folder can't be made, the loop does not run and the copy ends as Failed.
    TranCopyEnd end = QDir().mkpath(staging) ? TranCopyEnd::Done : TranCopyEnd::Failed;
    // The loop ends at the first failed file or at a stop.
    for (int i = 0; end == TranCopyEnd::Done && i < segments.size(); ++i) {
        if (!nextFile(console)) {
            end = TranCopyEnd::Stopped;
            break;
        }
        const QString name = VoiceSegmentFileName(console, segments[i]);
        const QString target = QDir(staging).filePath(name);
        if (!real) {
            showFile(console, name);
            // A simulated run reads no drive; each file is made under the staging folder with
            // TruncateFile and counted.
            if (!TruncateFile(console, target))
                end = TranCopyEnd::Failed;
            else
                ++row.FilesCopied;
            continue;
        }
        const QString source = FindBoxDriveFile(console, drive, name);
        // A segment that is not on the drive is skipped. It is neither counted nor a failure,
        // though the bar has already advanced.
        if (source.isEmpty())
            continue;
        showFile(console, name);
        if (!QFile::copy(source, target))
            end = TranCopyEnd::Failed;
        else
            ++row.FilesCopied;
    }
    showFile(console, QString());
    // Only a complete copy replaces the folder. Example: a stop after 3 of 5 files ends as
    // Stopped, the staging folder is deleted, and the earlier backup stays as it was.
    if (end == TranCopyEnd::Done && !replaceFolder(staging, folder))
        end = TranCopyEnd::Failed;
    if (end != TranCopyEnd::Done)
        DeleteFolderTree(staging);
    return end;
}

} // namespace

TranCopyEnd CopyRecorderChannelFiles(Console &console, int channel, const QString &drive, bool real)
{
    QList<int> segments;
    const auto &marks = console.interpreter.TranCopyMarks[size_t(channel)];
    for (int s = 1; s <= TranSegmentCount; ++s) {
        // Slot 0 of a channel's marks is the channel's own choice, which TranRun::passBoxes reads,
        // so segments start at 1.
        if (marks[size_t(s)])
            segments << s;
    }
    return copyToPc(console, channel, drive, real, VoiceChannelFolderName(channel), segments);
}

TranCopyEnd CopyRoomChannelFiles(Console &console, int channel, const QString &drive, bool real)
{
    const QString label = RoomChannelFolderName(channel);
    // The room channel's row is renamed with the room number text around its folder label, and the
    // result line then shows that name.
    console.interpreter.TranChannelTable[size_t(channel)].Name =
        console.texts.value("MStr_TranRoomNo_1") + label + console.texts.value("MStr_TranRoomNo_2");
    const int first = console.settings.TranListFirst;
    // The range is clipped. Example: first 3 and last 1 give last = 3, so only segment 3 is
    // copied. A first of 0 starts at 1, and a last above TranSegmentCount is cut to it.
    const int last = std::min<int>(std::max(console.settings.TranListFirst, console.settings.TranListLast),
                                   TranSegmentCount);
    QList<int> segments;
    for (int s = std::max(first, 1); s <= last; ++s)
        segments << s;
    return copyToPc(console, channel, drive, real, label, segments);
}

TranCopyEnd CopyChannelFilesToRecorder(Console &console, int channel, const QString &drive, bool real)
{
    TranChannelRow &row = console.interpreter.TranLoadChannelTable[size_t(channel)];
    row.FilesCopied = 0;
    const QDir folder(QDir(console.folders.VoiceFolder2).filePath(VoiceChannelFolderName(channel)));
    const auto &marks = console.interpreter.TranLoadMarks[size_t(channel)];
    TranCopyEnd end = TranCopyEnd::Done;
    // Unlike the copy to the PC, nothing is staged: files written before a stop or a failure stay
    // on the drive.
    for (int s = 1; s <= TranSegmentCount && end == TranCopyEnd::Done; ++s) {
        if (!marks[size_t(s)])
            continue;
        if (!nextFile(console)) {
            end = TranCopyEnd::Stopped;
            break;
        }
        const QString name = VoiceSegmentFileName(console, s);
        // A simulated run counts each marked file without touching either side.
        if (!real) {
            showFile(console, name);
            ++row.FilesCopied;
            continue;
        }
        const QString source = folder.filePath(name);
        // A marked segment missing from the PC folder is skipped, neither counted nor a failure.
        if (!QFileInfo(source).isFile())
            continue;
        showFile(console, name);
        const QString target = BoxDriveFilePath(console, drive, name);
        // Any existing file is removed first, because QFile::copy does not overwrite an existing
        // target.
        QFile::remove(target);
        if (target.isEmpty() || !QFile::copy(source, target))
            end = TranCopyEnd::Failed;
        else
            ++row.FilesCopied;
    }
    showFile(console, QString());
    return end;
}
