#pragma once

#include "usbxfer/box_drive.h"
#include "usbxfer/transfer_report.h"
#include "usbxfer/usbxfer_state.h"

#include <QList>
#include <QString>

#include <optional>

class Console;

// The USB link cycle that every transfer with the boxes' storage runs, one
// box at a time: the host switches the box's storage onto the USB hub
// ("L"), the console waits for it to appear as a new drive, works on the
// drive, pauses, switches the storage off ("l") and waits for the drive to
// go. Boxes whose drive did not appear are tried again in further passes
// (at most UsbRetryPasses more), optionally with the hub powered off and on
// before passes 3 and 5, and a whole run may be repeated. Every wait runs on
// the console's clock and keeps the window going, so the transfer window's
// Stop button and timers work during a run.
//
// A run is a configuration of the cycle (UsbRunSettings) and a client that
// chooses the boxes, does the work on each drive and shows the progress
// (UsbRunClient); RunUsbTransfer does the rest.

// The recorder mode of all boxes around a run: "m" (false) before the
// first box of a repeat is linked, "M" (true) after the last was switched
// off.
void SendBoxModeM(Console &console, bool on);

// Links (mode 1) or unlinks (mode 2) the storage of one box: a student
// number, 0 for the teacher box.
void SendOneBoxUsbLink(Console &console, int mode, int box);

// The delay bar of a transfer window.
class UsbDelayBar {
public:
    virtual ~UsbDelayBar() = default;
    virtual void setDelayBar(int value, int maximum) = 0;
};

// Waits ms on the delay bar (when given; it runs from 0 to ms and is set
// back to 0); true when the stop flag turned true, which ends the wait at
// once. Without pumping the window's events the time passes without
// handlers running (a stop handling that must not be re-entered).
bool WaitWithDelayBar(Console &console, int ms, const bool &stop, UsbDelayBar *bar, bool pumpEvents = true);

// Half of a wait, rounded to whole milliseconds, an exact half to the even
// number (the demonstration's shortened pauses).
int HalfWaitMs(int ms);

// The caption of a transfer window during a step:
// "R <repeat>    Seat No. : <box>   ->   <step text>".
QString UsbStepCaption(const Console &console, int box, const char *stepTextKey);

// What a run's work on a box's drive came to.
enum class BoxWork {
    Done,         // the pause after the work follows
    NothingFound, // no pause; the client has marked the box for a retry
    Stopped,      // the teacher stopped during the work: the pass ends
};

// What a run does around the cycle: its boxes, its work and its window.
class UsbRunClient : public UsbDelayBar {
public:
    // The boxes of a pass (student numbers, 0 the teacher box): in pass 1
    // all of the repeat, in later passes those marked for a retry, in order.
    virtual QList<int> passBoxes(int pass) = 0;
    // A box is taken up: bars and tooltips.
    virtual void boxStarting(int box) { (void)box; }
    // False leaves the box out before anything is sent to it (a student the
    // roll call left out); the client lists and counts it.
    virtual bool admitBox(int box) { return (void)box, true; }
    // The box's drive was found (a letter, no colon).
    virtual void boxDriveFound(int box, const QString &drive) { (void)box, (void)drive; }
    // The work on the drive.
    virtual BoxWork workOnBox(int box, const QString &drive) = 0;
    // The box's drive did not appear in time: list it with "?" and mark it
    // for a retry (its failure is already counted).
    virtual void boxTimedOut(int box) = 0;
    // A run that writes found a drive without the box's marker
    // (BoxDriveAccepted): nothing on it was touched. List the box with
    // NoBoxMarkerText and the drive; it is not tried again, since the same
    // drive would come back (its refusal is already counted and logged).
    virtual void boxRefused(int box, const QString &drive) { (void)box, (void)drive; }
    // The box is done (switched off, or left out): its list line.
    virtual void boxFinished(int box, int pass) { (void)box, (void)pass; }
    // How many boxes wait for a retry.
    virtual int retryCount() = 0;
    // A retry pass follows: the list without the unanswered boxes.
    virtual void retryPassStarting(int retries) { (void)retries; }
    // The teacher pressed Stop (the window's Stop button is disabled).
    virtual bool stopPressed() = 0;
    // A repeat starts (before its log header): bars.
    virtual void repeatStarting() {}
    // A repeat ended (after its failures were logged): the window's stop
    // handling, temporary folders.
    virtual void repeatEnded() {}
    // Before a further repeat; false ends the run.
    virtual bool nextRepeat() { return true; }
    // The run ended (after its end line was logged).
    virtual void runEnded() {}
    // The window's caption (only called with UsbStepTips on).
    virtual void setCaption(const QString &caption) { (void)caption; }
};

// How a run uses the cycle.
struct UsbRunSettings {
    TransferLog log = TransferLog::Turnin;
    TransferRunRange range;
    // The demonstration without the boxes: nothing is sent, the drive is
    // the letter after the last CD-ROM drive, the pause after the work is
    // halved.
    bool demo = false;
    // Wait UsbSettleDelay after the drive appeared (the collection).
    bool settle = false;
    // The link caption names the expected letters (the collection).
    bool captionLetters = false;
    // The pause after the work and the step text shown meanwhile.
    int workPauseMs = 0;
    const char *workDoneText = "MStr_OneStudentExportOk";
    // The flag of the window's return to idle, which ends every wait.
    bool UsbXferState::*stopFlag = &UsbXferState::StopRequested;
    // How the linked box's drive is found.
    BoxDriveSearch driveSearch = BoxDriveSearch::ChangedDrive;
    // What the work does on the drive: a run that writes works only on a
    // drive that holds the box's marker (BoxDriveAccepted).
    BoxDriveUse driveUse = BoxDriveUse::Read;
    // The run's records go to its report log.
    bool logged = true;
    // "m" before a repeat's first box and "M" after its last.
    bool modeFrames = true;
    // Unanswered boxes are tried again in further passes.
    bool retries = true;
    // The switch-off addresses every box (0, 0), not only the box in hand.
    bool unlinkAllBoxes = false;
    // In the demonstration: the pause after the work (half the work pause
    // when not given) and the wait after the switch-off (UsbUnlinkDelay
    // when not given).
    std::optional<int> demoWorkPauseMs;
    std::optional<int> demoUnlinkWaitMs;
    // A drive found marks the first box of the program's life as done (it
    // shortens the later drive waits).
    bool setsFirstBoxDone = true;
    // A run of its own, with its repeats (SubmitRound, SubmitRepeatCount);
    // false: one pass of one repeat inside another run's preparation,
    // which leaves that run's counters alone.
    bool repeated = true;
    // The wait after the switch-off runs on the delay bar and ends the run
    // when the stop flag turns true meanwhile.
    bool unlinkWaitOnBar = false;
    // How a box is switched on (mode 1) and off (mode 2): the boxes' own
    // link by default; a run whose "boxes" are other recorders sends its
    // own frames.
    void (*linkSender)(Console &, int mode, int box) = SendOneBoxUsbLink;
    // The caption of a step, shown only with UsbStepTips on.
    QString (*stepCaption)(const Console &, int box, const char *stepTextKey) = UsbStepCaption;
};

// Runs a whole transfer: the run-start log record, each repeat ("m", the
// passes over the boxes, their log records, "M"), the run-end record.
// SubmitRepeatCount gives the repeats; SubmitRound counts them from 0.
void RunUsbTransfer(Console &console, UsbRunClient &client, const UsbRunSettings &settings);

// Deletes a temporary folder of a run; one still held (a converter that
// has not let go of its files) is tried again for up to 10 s. False when
// it stayed.
bool DeleteRunFolder(Console &console, const QString &folder);

// The fixed pauses of a run.
inline constexpr int DriveFoundWaitMs = 500;
inline constexpr int RetryPassWaitMs = 2000;
