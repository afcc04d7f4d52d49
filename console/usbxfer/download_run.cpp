/*
 * Carries out the material download as a client of the link cycle. RunMaterialLoad and
 * RunMaterialLoadOffline fill UsbRunSettings and hand a DownloadRun to RunUsbTransfer, which calls
 * its hooks. DownloadRun keeps per-box results in the active LoadJob's seat table and shows
 * progress through that job's view. Pass 1 takes the boxes from DownloadBoxes; later passes take
 * only rows marked RetryNeeded. Online, each found drive receives its staged segment files through
 * CopyMaterialToBox; offline, only the file counts and the catalogue are recorded.
 */
#include "usbxfer/download_run.h"

#include "boxcmd/box_recorder_frames.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "core/settings_files.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "platform/atomic_file.h"
#include "usbxfer/box_drive.h"
#include "usbxfer/download_start.h"
#include "usbxfer/download_stop.h"
#include "usbxfer/download_tables.h"
#include "usbxfer/download_view.h"
#include "usbxfer/load_staging.h"
#include "usbxfer/material_catalogue.h"
#include "usbxfer/material_load_state.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usb_transfer.h"
#include "usbxfer/usbxfer_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The pause before a further repeat of the whole download.
constexpr int NextRepeatWaitMs = 3000;

QString extensionOf(const QString &path)
{
    QString base;
    QString extension;
    SplitFileNameAtDot(QFileInfo(path).fileName(), base, extension);
    return extension;
}

// Removes the box's firmware files (upper-case names like *.BIN).
void removeFirmware(const Console &console, const QString &drive)
{
    // Builds a path for the name "X" only to get the drive's root folder.
    const QString root = BoxDriveFilePath(console, drive, QStringLiteral("X"));
    const QDir dir = QFileInfo(root).dir();
    for (const QString &name : dir.entryList(QDir::Files)) {
        // Names are upper-cased before matching, so "x.bin" is removed as well.
        if (MatchesLikePattern(name.toUpper(), QStringLiteral("*.BIN")))
            QFile::remove(dir.filePath(name));
    }
}

bool copyOver(const QString &from, const QString &to)
{
    return copyFileAtomically(from, to);
}

// The download (and its offline form) as a job of the link cycle.
class DownloadRun : public UsbRunClient {
public:
    // job_ is the active load and view_ its view, both shared with CopyMaterialToBox and the table
    // helpers.
    DownloadRun(Console &console, bool offline)
        : c_(console), d_(console.download), job_(ActiveLoad(console)), x_(console.usbxfer), view_(job_.View),
          offline_(offline)
    {
    }

    QList<int> passBoxes(int pass) override
    {
        if (pass == 1)
            return DownloadBoxes(c_, teacherTracks_, studentTracks_);
        // RetryNeeded is set by boxTimedOut and cleared when a copy starts, so later passes hold
        // only boxes that never showed a drive.
        QList<int> boxes;
        for (int n = 0; n < LoadSeatRows; ++n) {
            if (job_.LoadSeatTable[size_t(n)].RetryNeeded)
                boxes << n;
        }
        return boxes;
    }

    void boxStarting(int n) override { DownloadTransfer(c_).showBoxStarting(n, n == 0 ? teacherTracks_ : studentTracks_); }

    void boxDriveFound(int n, const QString &drive) override
    {
        SetLoadSeatStatus(c_, n, drive);
        // The per-segment flags start empty for each box, so LockLoadedSegments in boxFinished
        // sees only what this box received.
        d_.LoadedSegments.fill(false);
    }

    BoxWork workOnBox(int n, const QString &drive) override
    {
        if (offline_)
            return workOffline(n);
        // CopyMaterialToBox returns true when stopped, which maps to BoxWork::Stopped.
        return CopyMaterialToBox(c_, n, drive) ? BoxWork::Stopped : BoxWork::Done;
    }

    void boxTimedOut(int n) override
    {
        SetLoadSeatStatus(c_, n, QStringLiteral("?"));
        job_.LoadSeatTable[size_t(n)].RetryNeeded = true;
    }

    void boxRefused(int n, const QString &drive) override
    {
        SetLoadSeatStatus(c_, n, drive);
        job_.LoadSeatTable[size_t(n)].NoMarker = true;
    }

    void boxFinished(int n, int pass) override
    {
        // The offline run passes pass 0 for its line.
        if (const auto line = LoadSeatLine(c_, n, offline_ ? 0 : pass, false))
            view_.Lines << *line;
        view_.SelectLast = true;
        DownloadTransfer(c_).pump();
        LockLoadedSegments(c_);
    }

    int retryCount() override
    {
        int count = 0;
        for (const LoadSeatRow &row : job_.LoadSeatTable)
            count += row.RetryNeeded ? 1 : 0;
        return count;
    }

    void retryPassStarting(int retries) override
    {
        view_.Lines = LoadSeatLines(c_, 0, true);
        // With 30 boxes and 4 retries, progress restarts at 26 done.
        view_.BoxesDone = qMax(0, view_.BoxesMax - retries);
        RedrawDownload(c_);
    }

    // Stop counts as pressed once the view's Stop is disabled.
    bool stopPressed() override { return !view_.StopEnabled; }

    void repeatStarting() override
    {
        x_.StopRequested = false;
        CountScriptSelection(c_, teacherTracks_, studentTracks_);
        // Kept at least 1, so the progress bar always has a maximum.
        view_.BoxesMax = qMax(1, int(DownloadBoxes(c_, teacherTracks_, studentTracks_).size()));
        view_.BoxesDone = 0;
        RedrawDownload(c_);
    }

    void repeatEnded() override
    {
        view_.StopEnabled = false;
        RedrawDownload(c_);
        StopFileLoad(c_);
    }

    bool nextRepeat() override
    {
        // Offline never repeats. Online, the seat table and progress are reset, and after a 3 s
        // pause PrepareLoadStaging decides whether the next repeat runs.
        if (offline_)
            return false;
        EnterLoadRunning(c_);
        view_.Lines.clear();
        ClearLoadSeats(c_);
        view_.BoxesDone = view_.FilesDone = view_.DelayDone = 0;
        RedrawDownload(c_);
        c_.WaitMs(NextRepeatWaitMs);
        return PrepareLoadStaging(c_);
    }

    void runEnded() override
    {
        if (!offline_)
            view_.Lines = LoadSeatLines(c_, c_.hostlink.Delays.UsbRetryPasses + 1, false);
        RedrawDownload(c_);
    }

    void setCaption(const QString &caption) override
    {
        view_.Caption = caption;
        RedrawDownload(c_);
    }

    void setDelayBar(int value, int maximum) override { DownloadTransfer(c_).setDelayBar(value, maximum); }

private:
    BoxWork workOffline(int n)
    {
        LoadSeatRow &row = job_.LoadSeatTable[size_t(n)];
        // Offline, every chosen track counts as copied; student boxes also get a catalogue entry
        // with "--:--:--" for each student segment chosen, and the catalogue is saved.
        row.FilesCopied = qint16(n == 0 ? teacherTracks_ : studentTracks_);
        if (n > 0) {
            for (int k = 1; k <= MaterialSegments; ++k) {
                if (ScriptTrackChosen(c_, k, ScriptTrack::Students))
                    SetCatalogueEntry(c_, k, job_.LoadScriptTable[size_t(ScriptRowOf(k, ScriptTrack::Students))].Title,
                                      QStringLiteral("--:--:--"));
            }
            SaveMusicMake(c_);
        }
        return BoxWork::Done;
    }

    Console &c_;
    MaterialLoadState &d_;
    LoadJob &job_;
    UsbXferState &x_;
    DownloadView &view_;
    const bool offline_;
    int teacherTracks_ = 0;
    int studentTracks_ = 0;
};

} // namespace

QList<int> DownloadBoxes(const Console &console, int teacherTracks, int studentTracks)
{
    QList<int> boxes;
    // Box 0 is the teacher box, listed only with teacher tracks. Students run from LoadSeatFrom to
    // LoadSeatTo, or LoadSeatFrom alone when LoadSeatTo is 0, skipping 0 and stopping below
    // LoadSeatRows; From 3, To 0 gives [3].
    if (teacherTracks > 0)
        boxes << 0;
    if (studentTracks > 0) {
        const MaterialLoadState &d = console.download;
        const int last = d.LoadSeatTo > 0 ? d.LoadSeatTo : d.LoadSeatFrom;
        for (int n = d.LoadSeatFrom; n <= last && n < LoadSeatRows; ++n) {
            if (n >= 1)
                boxes << n;
        }
    }
    return boxes;
}

bool CopyMaterialToBox(Console &console, int studentNo, const QString &drive)
{
    MaterialLoadState &d = console.download;
    LoadJob &job = ActiveLoad(console);
    const bool companionMat = ActiveLoadKind(console).CompanionMat;
    DownloadView &view = job.View;
    LoadSeatRow &row = job.LoadSeatTable[size_t(studentNo)];
    // Cleared at the start, so a box that got this far is not retried even if its copy fails.
    row.RetryNeeded = false;
    const auto &list = studentNo == 0 ? job.TeacherFileList : job.StudentFileList;
    int files = 0;
    // FilesMax counts the segments with a staged path, at least 1.
    for (int k = 1; k <= MaterialSegments; ++k)
        files += list[size_t(k)].Path.trimmed().isEmpty() ? 0 : 1;
    view.FilesMax = qMax(1, files);
    view.FilesDone = 0;
    view.FileTip.clear();
    bool stopped = false;
    for (int k = 1; k <= MaterialSegments && !stopped; ++k) {
        const StagedFile &staged = list[size_t(k)];
        if (staged.Path.trimmed().isEmpty())
            continue;
        const QString name = BoxSegmentName(console, k);
        ++view.FilesDone;
        // The tip is the segment name plus the staged file's extension, for example "07.MP3".
        view.FileTip = name + QLatin1Char('.') + staged.Path.mid(staged.Path.lastIndexOf(QLatin1Char('.')) + 1);
        RedrawDownload(console);
        // Stopped ends this box; Failed counts a failed track and goes on with the next segment.
        const ConvertedFile ready = WaitForStagedFile(console, staged.Path);
        if (ready == ConvertedFile::Stopped) {
            stopped = true;
            break;
        }
        if (ready == ConvertedFile::Failed) {
            ++row.TracksFailed;
            continue;
        }
        const QString extension = extensionOf(staged.Path);
        const bool firmware = extension == QLatin1String("BIN");
        // The segment's other forms (MAT or VOA, and MP3) are removed first, so only the new copy
        // stays under that name.
        QFile::remove(BoxDriveFilePath(console, drive, name + (companionMat ? QStringLiteral(".MAT") : QStringLiteral(".VOA"))));
        QFile::remove(BoxDriveFilePath(console, drive, name + QStringLiteral(".MP3")));
        bool copied = false;
        if (companionMat) {
            // A companion track needs both the track and its .MAT file copied; the second copy
            // runs only when the first succeeds.
            copied = copyOver(staged.Path, BoxDriveFilePath(console, drive, name + QLatin1Char('.') + extension))
                     && copyOver(CompanionMatPath(staged.Path), BoxDriveFilePath(console, drive, name + QStringLiteral(".MAT")));
        } else if (firmware) {
            // Every *.BIN on the drive is removed before the new firmware is copied under its own
            // file name; FirmwarePending stays true once any copy succeeds.
            removeFirmware(console, drive);
            copied = copyOver(staged.Path, BoxDriveFilePath(console, drive, QFileInfo(staged.Path).fileName()));
            console.usbxfer.FirmwarePending = console.usbxfer.FirmwarePending || copied;
        } else {
            copied = copyOver(staged.Path, BoxDriveFilePath(console, drive, name + QLatin1Char('.') + extension));
        }
        if (!copied) {
            // A full or write-protected medium, or the drive gone: the box
            // keeps what it got so far.
            row.CopyError = true;
            break;
        }
        ++row.FilesCopied;
        // Only student boxes get catalogue entries and segment flags, and firmware gets neither.
        if (studentNo > 0 && !firmware) {
            SetCatalogueEntry(console, k, staged.Title, QStringLiteral("--:--:--"));
            d.LoadedSegments[size_t(k)] = true;
        }
        DownloadTransfer(console).showFileStep(studentNo, console.texts.value("MStr_OneFileCopyOk"));
        // A true result means the pause was stopped, which ends this box after the current file.
        if (DownloadTransfer(console).waitWithDelayBar(console.hostlink.Delays.UsbFileDelay, true))
            stopped = true;
    }
    // The per-file progress is reset and the catalogue saved even when the box was stopped or hit
    // a copy error.
    view.FilesDone = 0;
    view.FileTip.clear();
    RedrawDownload(console);
    SaveMusicMake(console);
    return stopped;
}

void RunMaterialLoad(Console &console, int segment)
{
    const MaterialLoadState &d = console.download;
    UsbRunSettings settings;
    settings.log = TransferLog::Download;
    settings.range = TransferRunRange{d.LoadSeatFrom, d.LoadSeatTo, segment, 0, {}};
    settings.workPauseMs = console.hostlink.Delays.UsbCopyDelay;
    settings.workDoneText = "MStr_OneStudentImportOk";
    settings.stopFlag = &UsbXferState::LoadStopRequested;
    // Write makes the cycle accept only a drive holding the marker, whatever OptCheckIdFile says.
    settings.driveUse = BoxDriveUse::Write;
    DownloadRun run(console, false);
    RunUsbTransfer(console, run, settings);
}

void RunMaterialLoadOffline(Console &console)
{
    UsbRunSettings settings;
    settings.log = TransferLog::Download;
    // The offline form sends nothing: no log, no recorder-mode frames and no retries. Each box
    // pauses for half the unlink delay, with no unlink wait.
    settings.demo = true;
    settings.logged = false;
    settings.modeFrames = false;
    settings.retries = false;
    settings.demoWorkPauseMs = HalfWaitMs(console.hostlink.Delays.UsbUnlinkDelay);
    settings.demoUnlinkWaitMs = 0;
    settings.workDoneText = "MStr_OneStudentImportOk";
    settings.stopFlag = &UsbXferState::LoadStopRequested;
    DownloadRun run(console, true);
    RunUsbTransfer(console, run, settings);
}
