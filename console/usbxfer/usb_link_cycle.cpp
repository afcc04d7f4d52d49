/*
 * Runs the USB link cycle through a private UsbRun object built for each call of RunUsbTransfer.
 * run loops over the repeats, runRepeat over the passes of the client's boxes, and runBox takes
 * one box through link, drive wait, work, pause, unlink and drive-gone wait. Progress lives in
 * console.usbxfer (SubmitRound, SubmitScanSeatCount, UsbRunActive, UsbBoxLinked), where other code
 * can read it, and the client is called back at each step in a fixed order. The free helpers send
 * the mode and link frames, wait on the delay bar, halve pauses, build step captions and delete
 * run folders with retries.
 */
#include "usbxfer/usb_link_cycle.h"

#include "boxcmd/box_recorder_frames.h"
#include "boxcmd/service_commands.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/drive_snapshot.h"
#include "core/file_helpers.h"
#include "core/text_variables.h"
#include "hostlink/command_frame.h"
#include "hostlink/hostlink_state.h"


namespace {

// One run in hand: the cycle of each box, the passes, the hub reset.
class UsbRun {
public:
    // stop_ is bound to the member of console.usbxfer that settings.stopFlag names, so every wait
    // sees the live flag as it changes.
    UsbRun(Console &console, UsbRunClient &client, const UsbRunSettings &settings)
        : c_(console), s_(console.usbxfer), client_(client), settings_(settings),
          stop_(console.usbxfer.*settings.stopFlag)
    {
    }

    void run();

private:
    void runRepeat();
    // False when the pass must end (a stop during a wait or the work).
    bool runBox(int box, int pass);
    void resetHub();
    // The box's failure of this repeat for the report log; refused: its
    // drive lacked the box's marker.
    void countFailure(int box, bool refused);
    void caption(int box, const char *stepTextKey);
    void report(int event, const TransferRunRange &range = {});
    void showCaption(const QString &text);
    const LinkDelays &delays() const { return c_.hostlink.Delays; }

    Console &c_;
    UsbXferState &s_;
    UsbRunClient &client_;
    const UsbRunSettings &settings_;
    const bool &stop_;
};

void UsbRun::run()
{
    // An unrepeated run writes no run-start or run-end records and never touches SubmitRound, so
    // the counters of the run it serves stay as they are.
    if (!settings_.repeated) {
        runRepeat();
        client_.runEnded();
        return;
    }
    s_.SubmitRound = 0;
    report(RunStartEvent, settings_.range);
    for (;;) {
        runRepeat();
        // The count is checked only after a repeat, so at least one repeat always runs; with
        // SubmitRepeatCount 3 the rounds are 0, 1 and 2, and the loop ends when SubmitRound
        // reaches 3.
        ++s_.SubmitRound;
        if (s_.SubmitRound >= s_.SubmitRepeatCount || s_.TransferStopRequested || !client_.nextRepeat())
            break;
    }
    report(RunEndEvent);
    client_.runEnded();
}

void UsbRun::runRepeat()
{
    if (settings_.modeFrames)
        SendBoxModeM(c_, false);
    // These are cleared before the first box, so nothing reading them sees the last repeat's box
    // as still in hand.
    s_.SubmitScanSeatCount = 0;
    s_.UsbRunActive = false;
    s_.UsbBoxLinked = false;
    SnapshotDriveTypes(c_, 1);
    client_.repeatStarting();
    report(RepeatStartEvent);
    // With UsbRetryPasses 2, the check after pass 1 (1 > 2) and after pass 2 (2 > 2) both fail,
    // and the check after pass 3 (3 > 2) succeeds: at most three passes, UsbRetryPasses plus one.
    for (int pass = 1;; ++pass) {
        for (const int box : client_.passBoxes(pass)) {
            // A false from runBox only leaves this pass's box loop; the checks below then end the
            // repeat on a stop.
            if (!runBox(box, pass) || s_.TransferStopRequested)
                break;
        }
        if (!settings_.retries || client_.stopPressed() || stop_ || s_.TransferStopRequested)
            break;
        const int retries = client_.retryCount();
        if (retries < 1 || pass > delays().UsbRetryPasses)
            break;
        c_.WaitMs(RetryPassWaitMs);
        client_.retryPassStarting(retries);
        // The reset follows passes 2 and 4, so the hub is powered off and on again before passes 3
        // and 5.
        if (c_.options.OptHubPowerReset && (pass == 2 || pass == 4))
            resetHub();
    }
    report(RepeatEndEvent);
    client_.repeatEnded();
    if (settings_.modeFrames)
        SendBoxModeM(c_, true);
}

bool UsbRun::runBox(int box, int pass)
{
    // Until a drive has been found once in the program's life, the step text is the
    // connect-timeout one.
    caption(box, s_.UsbFirstBoxDone ? "MStr_UsbOnLine" : "MStr_UsbTryConnectTimeOut");
    client_.boxStarting(box);
    // A box left out is never linked: the next box's drive could otherwise
    // be taken for this one's, or this one's for the next.
    if (!client_.admitBox(box)) {
        client_.boxFinished(box, pass);
        return true;
    }
    // The reference is taken right before each link, so a drive that
    // appeared earlier, or a previous box's that has not gone yet, is never
    // taken for this box's.
    SnapshotDriveTypes(c_, 1);
    // SubmitScanSeatCount is the box in hand from here until the next box, or until the next
    // repeat resets it to 0.
    s_.SubmitScanSeatCount = box;
    if (!settings_.demo)
        settings_.linkSender(c_, 1, box);
    s_.UsbRunActive = true;
    if (settings_.captionLetters && delays().UsbStepTips == 1) {
        const QString linkCaption =
            settings_.stepCaption(c_, box, s_.UsbFirstBoxDone ? "MStr_UsbOnLine" : "MStr_UsbTryConnectTimeOut");
        showCaption(linkCaption + QStringLiteral(" ( ") + LetterAfterLastFixedDrive(c_) + QStringLiteral(": , ")
                    + LetterAfterLastCdromDrive(c_) + QStringLiteral(": ) "));
    }
    QString drive;
    if (settings_.demo) {
        drive = LetterAfterLastCdromDrive(c_);
    } else {
        // drive is filled by the wait. A stop ends the pass. Found adds DriveFoundWaitMs. Any
        // result that leaves drive empty falls into the timeout branch below.
        const DriveWaitEnd end = WaitForBoxDrive(c_, settings_.driveSearch, UsbDriveWaitLimit(c_), stop_, drive);
        if (end == DriveWaitEnd::Stopped)
            return false;
        if (end == DriveWaitEnd::Found)
            c_.WaitMs(DriveFoundWaitMs);
    }
    // There are three outcomes: a drive without the box's marker is counted and reported as
    // refused and left untouched (never in the demonstration); an accepted drive is worked on; no
    // drive at all is counted as a timeout.
    if (!drive.isEmpty() && !settings_.demo && !BoxDriveAccepted(c_, drive, settings_.driveUse)) {
        countFailure(box, true);
        client_.boxRefused(box, drive);
    } else if (!drive.isEmpty()) {
        if (settings_.settle)
            c_.WaitMs(delays().UsbSettleDelay);
        if (settings_.setsFirstBoxDone)
            s_.UsbFirstBoxDone = true;
        client_.boxDriveFound(box, drive);
        s_.UsbBoxLinked = true;
        const BoxWork work = client_.workOnBox(box, drive);
        if (work == BoxWork::Stopped)
            return false;
        if (work == BoxWork::Done) {
            caption(box, settings_.workDoneText);
            // In the demonstration, a workPauseMs of 3000 with no demoWorkPauseMs gives a pause of
            // 1500.
            const int pause = settings_.demo ? settings_.demoWorkPauseMs.value_or(HalfWaitMs(settings_.workPauseMs))
                                             : settings_.workPauseMs;
            if (WaitWithDelayBar(c_, pause, stop_, &client_))
                return false;
        }
        s_.UsbBoxLinked = false;
    } else {
        countFailure(box, false);
        client_.boxTimedOut(box);
    }
    caption(box, "MStr_UsbOffLine");
    if (!settings_.demo) {
        // With unlinkAllBoxes the switch-off goes out as mode 2 to 0, 0; otherwise it goes only to
        // the box in hand, through the run's own sender.
        if (settings_.unlinkAllBoxes)
            SendBoxUsbLink(c_, 2, 0, 0);
        else
            settings_.linkSender(c_, 2, box);
    }
    // Only a drive that was actually found is waited out, so the next box's new drive cannot be
    // taken for this one's. A stop during the wait ends the pass.
    if (!settings_.demo && !drive.isEmpty() && WaitBoxDriveGone(c_, drive, stop_))
        return false;
    const int unlinkWait =
        settings_.demo ? settings_.demoUnlinkWaitMs.value_or(delays().UsbUnlinkDelay) : delays().UsbUnlinkDelay;
    // On the bar, UsbRunActive clears only after the full wait; otherwise it clears before the
    // plain wait.
    if (settings_.unlinkWaitOnBar) {
        if (WaitWithDelayBar(c_, unlinkWait, stop_, &client_))
            return false;
        s_.UsbRunActive = false;
    } else {
        s_.UsbRunActive = false;
        c_.WaitMs(unlinkWait);
    }
    client_.boxFinished(box, pass);
    return true;
}

// The failure and refusal tables are indexed by box number; a box outside the failure table, or a
// run that is not logged, counts nothing. The refusal flag records whether this failure came from
// a refused drive.
void UsbRun::countFailure(int box, bool refused)
{
    auto &failures = TransferFailureCounts(c_, settings_.log);
    if (!settings_.logged || box < 0 || box >= int(failures.size()))
        return;
    ++failures[size_t(box)];
    TransferRefusals(c_, settings_.log)[size_t(box)] = refused;
}

// Power mode 2 switches the hub off and mode 1 switches it on again. Each switch is followed by
// its own wait, and with step tips the caption is emptied at the end.
void UsbRun::resetHub()
{
    report(HubResetEvent);
    const bool tips = delays().UsbStepTips == 1;
    SetHubPower(c_, 2);
    if (tips)
        showCaption(c_.texts.value("MStr_HubPowerOff"));
    c_.WaitMs(delays().HubResetWait1);
    SetHubPower(c_, 1);
    if (tips)
        showCaption(c_.texts.value("MStr_HubPowerOn"));
    c_.WaitMs(delays().HubResetWait2);
    if (tips)
        showCaption(QString());
}

void UsbRun::report(int event, const TransferRunRange &range)
{
    if (settings_.logged)
        WriteTransferReport(c_, settings_.log, event, range);
}

void UsbRun::caption(int box, const char *stepTextKey)
{
    if (delays().UsbStepTips == 1)
        showCaption(settings_.stepCaption(c_, box, stepTextKey));
}

void UsbRun::showCaption(const QString &text)
{
    client_.setCaption(text);
}

} // namespace

// The CommandSequence stays alive until the frame has gone out. The channel marks are cleared and
// the bitmap packed before the header, so the frame addresses channel 0 with an empty selection.
void SendBoxModeM(Console &console, bool on)
{
    CommandSequence sequence(console);
    ClearChannelMarks(console);
    PackChannelBitmap(console);
    SetCommandHeader(console, on ? QStringLiteral("M") : QStringLiteral("m"), 0, 0, false);
    SendBoxCommand(console, 0);
}

// Box 0, the teacher box, is addressed as -1, -1; a student box as its own number twice, a range
// of one.
void SendOneBoxUsbLink(Console &console, int mode, int box)
{
    if (box == 0)
        SendBoxUsbLink(console, mode, -1, -1);
    else
        SendBoxUsbLink(console, mode, box, box);
}

// Between stop checks the wait sleeps in steps of at most BoxDrivePollMs, and never beyond ms. A
// stop is seen within one step. At the end the bar is drawn full and then set back to 0.
bool WaitWithDelayBar(Console &console, int ms, const bool &stop, UsbDelayBar *bar, bool pumpEvents)
{
    if (bar)
        bar->setDelayBar(0, ms);
    const qint64 start = console.clock().tickCount();
    bool stopped = false;
    for (;;) {
        const qint64 elapsed = UsbElapsed(start, console.clock().tickCount());
        if (bar && elapsed <= ms)
            bar->setDelayBar(int(elapsed), ms);
        if (stop) {
            stopped = true;
            break;
        }
        if (elapsed >= ms)
            break;
        const int step = int(qMin<qint64>(BoxDrivePollMs, ms - elapsed));
        if (pumpEvents)
            console.WaitMs(step);
        else
            console.clock().SleepMs(step);
    }
    if (bar) {
        bar->setDelayBar(ms, ms);
        bar->setDelayBar(0, ms);
    }
    return stopped;
}

// For 7: half is 3, which is odd, so the result is 4. For 5: half is 2, which is even, so the
// result stays 2.
int HalfWaitMs(int ms)
{
    const int half = ms / 2;
    if (ms % 2 == 0)
        return half;
    // An exact half: to the even neighbour.
    return half % 2 == 0 ? half : half + 1;
}

// SubmitRound counts from 0, so the first repeat is shown as "R 1".
QString UsbStepCaption(const Console &console, int box, const char *stepTextKey)
{
    return QStringLiteral("R ") + QString::number(console.usbxfer.SubmitRound + 1) + QStringLiteral("    ")
           + console.texts.value("MStr_SiteNo") + QStringLiteral(" : ") + QString::number(box)
           + QStringLiteral("   ->   ") + console.texts.value(stepTextKey);
}

// Each failed delete waits 200 ms with the window's events running. Once 10000 ms have passed
// since the first try, the next failure gives up.
bool DeleteRunFolder(Console &console, const QString &folder)
{
    constexpr int TriesMs = 10000;
    constexpr int RetryMs = 200;
    const qint64 start = console.clock().tickCount();
    while (!DeleteFolderTree(folder)) {
        if (console.clock().tickCount() - start >= TriesMs)
            return false;
        console.WaitMs(RetryMs);
    }
    return true;
}

// The UsbRun lives only for this call and holds references, so the client and settings must
// outlive the run.
void RunUsbTransfer(Console &console, UsbRunClient &client, const UsbRunSettings &settings)
{
    UsbRun(console, client, settings).run();
}
