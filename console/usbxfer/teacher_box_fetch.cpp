/*
 * Copies the chosen segments from the teacher box's drive into a staging folder within one run of
 * the USB link cycle. FetchRun answers the cycle's calls: box 0 on pass 1 only, each segment tried
 * in the given order, and a stop check on LoadStopRequested. Outcomes collect in its result
 * member, which FetchTeacherBoxSegments returns after RunUsbTransfer ends.
 */
#include "usbxfer/teacher_box_fetch.h"

#include "core/console.h"
#include "hostlink/hostlink_state.h"
#include "platform/atomic_file.h"
#include "platform/program_folder.h"
#include "usbxfer/box_drive.h"
#include "usbxfer/download_view.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

#include <QFileInfo>

namespace {

// The box's extensions in the order they are taken.
constexpr const char *FetchedExtensions[] = {"VOA", "MP3"};

class FetchRun : public UsbRunClient {
public:
    FetchRun(Console &console, const QList<int> &segments, const QString &folder)
        : c_(console), segments_(segments), folder_(folder)
    {
    }

    // Later passes get no boxes, so there is never a second try.
    QList<int> passBoxes(int pass) override { return pass == 1 ? QList<int>{0} : QList<int>{}; }

    BoxWork workOnBox(int, const QString &drive) override
    {
        // A stop during a pause ends the box's work, and the remaining segments are not fetched.
        for (const int k : segments_) {
            if (fetch(k, drive))
                return BoxWork::Stopped;
        }
        return BoxWork::Done;
    }

    void boxTimedOut(int) override { result.timedOut = true; }
    int retryCount() override { return 0; }
    bool stopPressed() override { return c_.usbxfer.LoadStopRequested; }
    void setDelayBar(int value, int maximum) override { DownloadTransfer(c_).setDelayBar(value, maximum); }

    TeacherBoxFetch result;

private:
    // True when the teacher stopped during the pause after the copy.
    bool fetch(int k, const QString &drive)
    {
        const QString name = BoxSegmentName(c_, k);
        // VOA is looked for before MP3, and the first one found is the only file taken for the
        // segment.
        for (const char *extension : FetchedExtensions) {
            const QString source = FindBoxDriveFile(c_, drive, name + QLatin1Char('.') + QLatin1String(extension));
            if (source.isEmpty())
                continue;
            // Staged names use the segment in two digits: segment 7 as MP3 becomes folder/07.MP3.
            const QString staged = joinPath(folder_, QStringLiteral("%1.%2").arg(k, 2, 10, QLatin1Char('0'))
                                                         .arg(QLatin1String(extension)));
            // A staged file that is already there counts as fetched and skips the pause.
            if (QFileInfo::exists(staged)) {
                result.staged[k] = staged;
                return false;
            }
            if (!copyFileAtomically(source, staged)) {
                result.failed << source;
                return false;
            }
            result.staged[k] = staged;
            // The pause after a copy lasts UsbFileDelay, and its result serves as the stop answer.
            // A failed copy gets no pause.
            return DownloadTransfer(c_).waitWithDelayBar(c_.hostlink.Delays.UsbFileDelay, false);
        }
        return false;
    }

    Console &c_;
    // Held by reference, so the caller's list must outlive the run; FetchTeacherBoxSegments keeps
    // it alive by waiting for RunUsbTransfer.
    const QList<int> &segments_;
    const QString folder_;
};

} // namespace

TeacherBoxFetch FetchTeacherBoxSegments(Console &console, const QList<int> &segments, const QString &folder)
{
    // With no segments the drive is never switched on, and the result is empty.
    if (segments.isEmpty())
        return {};
    UsbRunSettings settings;
    settings.log = TransferLog::Download;
    settings.repeated = false;
    settings.logged = false;
    settings.modeFrames = false;
    settings.retries = false;
    settings.driveSearch = BoxDriveSearch::ExpectedLetters;
    settings.setsFirstBoxDone = false;
    settings.workPauseMs = console.hostlink.Delays.UsbCollectDelay;
    settings.workDoneText = "MStr_OneFileCopyOk";
    settings.stopFlag = &UsbXferState::LoadStopRequested;
    FetchRun run(console, segments, folder);
    RunUsbTransfer(console, run, settings);
    return run.result;
}
