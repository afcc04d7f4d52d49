/*
 * Drives the material loading over the network. StartMaterialLoadTcp resets the window's tables,
 * makes the load folders, stages the script through the preparation window, then hands a
 * TcpLoadJob to RunTcpTransfer, which calls the job's hooks for each box and each item. The job
 * keeps the download view's counters and seat rows current, catalogues and flags each student
 * segment received, and marks firmware so that a single recorder-module update runs after the
 * engine returns. TcpScriptAdditionRefusal and the seat-line helpers serve the window's Add button
 * and its per-box list.
 */
#include "netbox/tcp_material_load.h"

#include "core/advance_options.h"
#include "core/folder_state.h"
#include "core/text_variables.h"
#include "netbox/scan_teacher_file_tcp_ip_form.h"

#include "boxcmd/box_recorder_frames.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "core/message_box.h"
#include "core/program_folders.h"
#include "core/settings_files.h"
#include "netbox/tcp_transfer.h"
#include "usbxfer/download_run.h"
#include "usbxfer/download_script_rules.h"
#include "usbxfer/download_start.h"
#include "usbxfer/download_stop.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/download_view.h"
#include "usbxfer/load_staging.h"
#include "usbxfer/material_catalogue.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/recorder_module_update.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QFileInfo>

namespace {

constexpr int Percent = 100;

// Item numbers are shown zero-padded to three places, e.g. 7 becomes "007".
QString threeDigits(int number)
{
    return QString::number(number).rightJustified(3, QLatin1Char('0'));
}

// The part of a staged name after its first dot, upper-cased.
QString extensionOf(const QString &path)
{
    return QFileInfo(path).completeSuffix().toUpper();
}

// True when any segment from 1 to MaterialSegments has a staged teacher or student file; slot 0 is
// not looked at.
bool anythingStaged(const LoadJob &d)
{
    for (int n = 1; n <= MaterialSegments; ++n) {
        if (!d.TeacherFileList[size_t(n)].Path.isEmpty() || !d.StudentFileList[size_t(n)].Path.isEmpty())
            return true;
    }
    return false;
}

// The loading as a job of the engine: the teacher's box and the students'
// boxes, each box's staged files, the catalogue and the locks, and the
// window.
class TcpLoadJob : public TcpTransferClient {
public:
    // CountScriptSelection fills the teacher and student track counts that boxes() and
    // boxStarting() use for the whole run.
    explicit TcpLoadJob(Console &console)
        : c_(console), d_(console.download), x_(console.usbxfer), job_(console.download.Material), view_(job_.View)
    {
        // Also unlocks the students' segments in the lock table until they
        // are locked again on the boxes.
        CountScriptSelection(c_, teacherTracks_, studentTracks_);
    }

    QList<int> boxes() override
    {
        // DownloadBoxes returns the boxes to serve, with 0 standing for the teacher's box.
        // BoxesMax is kept at least 1 so the bar has a range even when there are no boxes.
        const QList<int> boxes = DownloadBoxes(c_, teacherTracks_, studentTracks_);
        view_.BoxesMax = qMax(1, int(boxes.size()));
        view_.BoxesDone = 0;
        RedrawDownload(c_);
        return boxes;
    }

    // Box 0 is shown with the teacher's track count, every other box with the students' count.
    void boxStarting(int n) override { DownloadTransfer(c_).showBoxStarting(n, n == 0 ? teacherTracks_ : studentTracks_); }

    // The seat row is marked "C" and LoadedSegments is cleared, so that the flags itemEnded sets
    // describe this box alone when boxEnded locks them. No box is ever refused here.
    bool boxOnline(int n) override
    {
        SetLoadSeatStatus(c_, n, QStringLiteral("C"));
        d_.LoadedSegments.fill(false);
        return true;
    }

    QList<TcpItem> items(int n) override
    {
        // The item number is the segment number: with segments 2 and 5 staged, the items are 2 and
        // 5. Paths that are blank after trimming are skipped, and FilesMax is kept at least 1.
        const auto &list = n == 0 ? job_.TeacherFileList : job_.StudentFileList;
        QList<TcpItem> staged;
        for (int k = 1; k <= MaterialSegments; ++k) {
            if (!list[size_t(k)].Path.trimmed().isEmpty())
                staged << TcpItem{k, list[size_t(k)].Path};
        }
        view_.FilesMax = qMax(1, int(staged.size()));
        return staged;
    }

    void itemStarting(int, const TcpItem &item) override
    {
        ++view_.FilesDone;
        // The tip shows the segment and the extension, e.g. item 5 staged as song.mp3 gives
        // "005.MP3"; the delay bar restarts at 0 of 100.
        view_.FileTip = threeDigits(item.item) + QLatin1Char('.') + extensionOf(item.path);
        view_.DelayMax = Percent;
        view_.DelayDone = 0;
        RedrawDownload(c_);
    }

    void itemEnded(int n, const TcpItem &item, TcpItemEnd end) override
    {
        // Only Done counts a file. Failed marks the row "?", while Stopped, LinkLost and Empty
        // leave the row as it is.
        LoadSeatRow &row = job_.LoadSeatTable[size_t(n)];
        if (end == TcpItemEnd::Failed)
            row.DriveStatus = QStringLiteral("?");
        if (end != TcpItemEnd::Done)
            return;
        ++row.FilesCopied;
        // Firmware is counted, never catalogued or locked.
        if (extensionOf(item.path) == QLatin1String("BIN")) {
            x_.FirmwarePending = true;
            return;
        }
        // The teacher's box gets its files counted, but they are never catalogued or flagged as
        // loaded.
        if (n == 0)
            return;
        // The entry takes its title from the student list, with "--:--:--" as its time field.
        SetCatalogueEntry(c_, item.item, job_.StudentFileList[size_t(item.item)].Title, QStringLiteral("--:--:--"));
        d_.LoadedSegments[size_t(item.item)] = true;
        RedrawDownload(c_);
    }

    void boxEnded(int n, TcpBoxEnd end) override
    {
        // The file counters are cleared and SaveMusicMake is called whatever the outcome. A
        // stopped box ends there; any other outcome appends and selects the box's line, pumps the
        // transfer and locks the segments flagged in LoadedSegments.
        view_.FilesDone = 0;
        view_.FileTip.clear();
        SaveMusicMake(c_);
        if (end == TcpBoxEnd::Stopped)
            return; // the stop handling locks what the box received
        if (end == TcpBoxEnd::Failed)
            job_.LoadSeatTable[size_t(n)].DriveStatus = QStringLiteral("?");
        // A row without a box gives no line, so nothing is appended then.
        if (const auto line = TcpLoadSeatLine(c_, n))
            view_.Lines << *line;
        view_.SelectLast = true;
        DownloadTransfer(c_).pump();
        LockLoadedSegments(c_);
    }

    void showPercent(int percent) override
    {
        view_.DelayMax = Percent;
        view_.DelayDone = percent;
        RedrawDownload(c_);
    }

    // The engine calls this after the box loop and before the boxes' mode is restored: Stop is
    // disabled and StopFileLoad winds the window down.
    void runEnding() override
    {
        view_.StopEnabled = false;
        StopFileLoad(c_);
        // Start waits until the run has unwound.
        view_.StartEnabled = false;
        RedrawDownload(c_);
    }

    void runEnded() override
    {
        // Called after the boxes are back in their mode; the list is rebuilt from every box row.
        view_.Lines = TcpLoadSeatLines(c_);
        RedrawDownload(c_);
    }

private:
    Console &c_;
    MaterialLoadState &d_;
    UsbXferState &x_;
    LoadJob &job_;
    DownloadView &view_;
    // Track counts from CountScriptSelection, fixed for the whole run.
    int teacherTracks_ = 0;
    int studentTracks_ = 0;
};

} // namespace

// The teacher-box test comes first, so a student addition from "?" gets the network refusal even
// when the USB rules would refuse it too.
QString TcpScriptAdditionRefusal(const ScriptAddition &addition)
{
    // Nothing fetches the teacher box's recordings over the network.
    if (addition.students && addition.sourcePath == QLatin1String("?"))
        return QStringLiteral("MStr_TcpTeacherBoxSource");
    const QString refusal = ScriptAdditionRefusal(addition);
    if (!refusal.isEmpty())
        return refusal;
    // The file announcement has no type for a VOA file: the boxes could not
    // take it.
    if (addition.sourcePath != QLatin1String("?") && extensionOf(ScriptFileName(addition.fileName)) == u"VOA")
        return QStringLiteral("MStr_TcpVoaFile");
    // Empty means Add may go ahead.
    return {};
}

// The order matters: the tables are reset and the folders made before staging, staging comes
// before the emptiness check, and FirmwarePending is cleared just before the run so that only this
// run's BIN files trigger the update.
void StartMaterialLoadTcp(Console &console)
{
    MaterialLoadState &d = console.download;
    UsbXferState &x = console.usbxfer;
    d.StagingFailureShown = false;
    EnterLoadRunning(console);
    d.Material.View.Lines.clear();
    ResetLoadTables(console, true);
    EnsureFolderPath(console, console.folders.TeacherLoadFolder);
    EnsureFolderPath(console, console.folders.StudentLoadFolder);
    // When staging did not end well, the load is stopped without setting TransferStopRequested,
    // unlike the empty case below.
    if (!RunScanTeacherFileTcpIpForm(console)) {
        ShowMessage(console, console.texts.value("MStr_TeacherTcpIpConnectFail"), 64,
                    console.texts.value("MStr_Message"));
        StopFileLoad(console);
        return;
    }
    // With OptSkipHardware set, an empty staging still runs; each box is then served with no
    // items.
    if (!console.options.OptSkipHardware && !anythingStaged(d.Material)) {
        ShowMessage(console, console.texts.value("MStr_AvailFileTotalIsZero"), 64, console.texts.value("MStr_Message"));
        x.TransferStopRequested = true;
        StopFileLoad(console);
        return;
    }
    x.FirmwarePending = false;
    TcpTransferSettings settings;
    settings.direction = TcpDirection::Download;
    // The engine polls UsbXferState::LoadStopRequested through this member pointer.
    settings.stopFlag = &UsbXferState::LoadStopRequested;
    TcpLoadJob job(console);
    // Blocks until the run has unwound, including runEnding and runEnded.
    RunTcpTransfer(console, job, settings);
    // Firmware received on any box leads to one recorder-module update after the run.
    if (x.FirmwarePending) {
        x.FirmwarePending = false;
        UpdateRecorderModule(console);
    }
    // Start comes back only here, after runEnding disabled it.
    d.Material.View.StartEnabled = true;
    RedrawDownload(console);
}

std::optional<QString> TcpLoadSeatLine(const Console &console, int studentNo)
{
    // Numbers outside the table and rows whose BoxNo is 0 give no line.
    if (studentNo < 0 || studentNo >= LoadSeatRows)
        return std::nullopt;
    const LoadSeatRow &row = console.download.Material.LoadSeatTable[size_t(studentNo)];
    if (row.BoxNo == 0)
        return std::nullopt;
    // A box that failed a file still counts what it took: the other files
    // arrived and their segments were locked.
    const bool failed = row.DriveStatus == QLatin1String("?");
    // FilesCopied is right-justified to two places: 3 files on a failed box ends the line with " 3
    // ?", otherwise with " 3 OK".
    return LoadSeatLineStart(console, row) + QStringLiteral("  ") + QString::number(row.FilesCopied).rightJustified(2)
           + (failed ? QStringLiteral(" ?") : QStringLiteral(" OK"));
}

QStringList TcpLoadSeatLines(const Console &console)
{
    QStringList lines;
    // Row 0, the teacher's box, comes first; then the other rows follow in order.
    for (int n = 0; n < LoadSeatRows; ++n) {
        if (const auto line = TcpLoadSeatLine(console, n))
            lines << *line;
    }
    return lines;
}
