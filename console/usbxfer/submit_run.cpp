#include "usbxfer/submit_run.h"

#include "classes/class_state.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/file_helpers.h"
#include "core/folder_state.h"
#include "core/program_folders.h"
#include "core/student_seats.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "usbxfer/student_work_folders.h"
#include "usbxfer/submit_selection.h"
#include "usbxfer/submit_start.h"
#include "usbxfer/submit_stop.h"
#include "usbxfer/submit_table.h"
#include "usbxfer/submit_view.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

namespace {

// Attendance states a student is collected in: present, late.
constexpr quint8 Present = 1;
constexpr quint8 Late = 2;


// The work collection as a job of the link cycle: its boxes, the copy of
// each box's segments into the class folder, and the collection window as
// its display.
class SubmitRun : public UsbRunClient {
public:
    explicit SubmitRun(Console &console) : c_(console), x_(console.usbxfer), view_(ActiveCollection(console.usbxfer).SubmitView) {}

    QList<int> passBoxes(int pass) override
    {
        QList<int> boxes;
        for (const int n : SubmitScanList(c_)) {
            if (pass == 1 || row(n).RetryNeeded)
                boxes << n;
        }
        return boxes;
    }

    void boxStarting(int n) override { SubmitTransfer(c_).showBoxStarting(n); }

    // A student the roll call found away is listed and counted once, never
    // linked and never retried.
    bool admitBox(int n) override
    {
        const int seat = FindSeatOfStudent(c_, n);
        if (seat < 1 || !c_.classes.RollCallTaken)
            return true;
        const quint8 state = c_.classes.Presence[size_t(seat)].State;
        if (state == Present || state == Late)
            return true;
        SetSubmitSeatStatus(c_, n, QStringLiteral("?"));
        ++x_.TurninSeatStatus[size_t(n)];
        return false;
    }

    void boxDriveFound(int n, const QString &drive) override
    {
        SetSubmitSeatStatus(c_, n, drive);
        FlagSeatSegments(c_, n, drive);
    }

    BoxWork workOnBox(int n, const QString &) override
    {
        if (c_.options.OptSkipHardwareCopy) {
            MakeDemoSeatWork(c_, n);
        } else if (CollectSeatWork(c_, n)) {
            return BoxWork::Stopped;
        }
        return row(n).FilesCollected == 0 ? BoxWork::NothingFound : BoxWork::Done;
    }

    void boxTimedOut(int n) override
    {
        SetSubmitSeatStatus(c_, n, QStringLiteral("?"));
        if (n >= 1 && n <= MaxSeats)
            row(n).RetryNeeded = true;
    }

    void boxFinished(int n, int pass) override
    {
        view_.SelectLast = true;
        ShowSubmitStatusList(c_, n, pass, false);
        SubmitTransfer(c_).pump();
    }

    int retryCount() override
    {
        int count = 0;
        for (const SubmitSeatRow &r : ActiveCollection(x_).SubmitSeatTable)
            count += r.RetryNeeded ? 1 : 0;
        return count;
    }

    void retryPassStarting(int retries) override
    {
        ShowSubmitStatusList(c_, 0, 0, true);
        view_.BoxesDone = qMax(0, view_.BoxesDone - retries);
        RedrawSubmitWork(c_);
    }

    bool stopPressed() override { return !view_.StopEnabled; }

    void repeatEnded() override
    {
        view_.StopEnabled = false;
        RedrawSubmitWork(c_);
        removeTempFolder();
        StopScanSub(c_);
    }

    bool nextRepeat() override
    {
        EnterSubmitRepeat(c_);
        FillSubmitScanOrder(c_);
        RedrawSubmitWork(c_);
        return true;
    }

    void runEnded() override { ShowSubmitStatusList(c_, 0, c_.hostlink.Delays.UsbRetryPasses + 1, false); }

    void setCaption(const QString &caption) override
    {
        view_.Caption = caption;
        RedrawSubmitWork(c_);
    }

    void setDelayBar(int value, int maximum) override { SubmitTransfer(c_).setDelayBar(value, maximum); }

private:
    SubmitSeatRow &row(int n) { return ActiveCollection(x_).SubmitSeatTable[size_t(n)]; }

    // The converter's copies go with the repeat. A folder that stays held
    // is reported once and left; the run goes on.
    void removeTempFolder()
    {
        if (!DeleteRunFolder(c_, c_.folders.ExImTempFolder))
            ShowMessage(c_, c_.texts.value("MStr_DeleteTempFolderFail"), 64, c_.texts.value("MStr_Message"));
    }

    Console &c_;
    UsbXferState &x_;
    SubmitWorkView &view_;
};

// What the run-start record of the turn-in log says of the choice: the
// single segments as their lists show them.
TransferRunRange submitRange(const SubmitChoice &choice)
{
    TransferRunRange range{choice.SeatFirst, choice.SeatLast, choice.SegFirst, choice.SegLast, {}};
    constexpr size_t ShownSegmentLists = 6;
    for (size_t i = 1; i <= ShownSegmentLists; ++i)
        range.singleSegments << (choice.SegList[i] > 0 ? SubmitListEntry(choice.SegList[i]) : QString());
    return range;
}

} // namespace

void RunSubmitWorkScan(Console &console)
{
    UsbRunSettings settings;
    settings.log = TransferLog::Turnin;
    settings.range = submitRange(ActiveCollection(console.usbxfer).Submit);
    settings.demo = console.options.OptSkipHardwareCopy;
    settings.settle = true;
    settings.captionLetters = true;
    settings.workPauseMs = console.hostlink.Delays.UsbCollectDelay;
    settings.workDoneText = "MStr_OneStudentExportOk";
    settings.stopFlag = &UsbXferState::StopRequested;
    SubmitRun run(console);
    RunUsbTransfer(console, run, settings);
}
