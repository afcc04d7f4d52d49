// The USB link cycle on the running console: the frames that reach the
// fake host, the drives of the simulated boxes, the passes and retries
// with the hub reset, the repeats, the stop handshake and the step
// captions, driven by a scripted run.
#include "core/advance_options.h"
#include "core/console.h"
#include "core/seat_tables_state.h"
#include "core/text_variables.h"
#include "hostlink/hostlink_state.h"
#include "support/fake_host_console.h"
#include "support/simulated_box_drives.h"
#include "usbxfer/box_drive.h"
#include "usbxfer/scripted_run.h"
#include "usbxfer/usb_link_cycle.h"
#include "usbxfer/usbxfer_state.h"

#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

class UsbLinkCycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lab.writeLab(4, 2, {1, 2, 3}, [](AdvanceOptions &o) {
            o.OptTextLang = 2;
            o.OptStudentDigRecorder = true;
        });
        ASSERT_EQ(lab.start(), StartupResult::Running);
        lab.framesWithin(100);
        c().hostlink.Delays = LinkDelays{}; // the stored defaults
        // The lab has no seat places, so nothing numbers its seats: each
        // seat shows its own number, and a run links box n for student n.
        for (int seat = 1; seat <= 3; ++seat)
            c().seats.SeatInfo[size_t(seat)].SeatText = qint16(seat);
        drives = std::make_unique<SimulatedBoxDrives>(c(), lab.host);
    }

    // The link commands sent, "L1" or "l1", from the frames on the line.
    QStringList links()
    {
        QStringList out;
        lab.host.collect();
        for (const auto &frame : lab.host.frames())
            if (frame.bytes.startsWith('L') || frame.bytes.startsWith('l'))
                out << QString(QLatin1Char(frame.bytes.at(0))) + QString::number(quint8(frame.bytes.at(1)) - 100);
        return out;
    }

    // The frames on the line other than the link commands.
    std::vector<std::string> otherFrames()
    {
        std::vector<std::string> out;
        for (const std::string &frame : lab.framesWithin(50))
            if (frame.at(0) != 'L' && frame.at(0) != 'l')
                out.push_back(frame);
        return out;
    }

    QByteArray turninLog()
    {
        QFile file(TransferReportPath(c(), TransferLog::Turnin));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    UsbRunSettings collection() const
    {
        UsbRunSettings s;
        s.log = TransferLog::Turnin;
        s.range = {1, 3, 1, 2, {}};
        s.settle = true;
        s.captionLetters = true;
        s.workPauseMs = 1500;
        return s;
    }

    Console &c() { return lab.console(); }

    FakeHostConsole lab;
    std::unique_ptr<SimulatedBoxDrives> drives;
};

} // namespace

TEST_F(UsbLinkCycleTest, ABoxThatNeverAnswersIsTriedFiveTimesWithTheHubResetBeforePassesThreeAndFive)
{
    c().options.OptHubPowerReset = true;
    c().hostlink.Delays.UsbStepTips = 1;
    ScriptedRun run(c());
    run.boxes = {1};
    RunUsbTransfer(c(), run, collection());

    EXPECT_EQ(links(), QStringList({"L1", "l1", "L1", "l1", "L1", "l1", "L1", "l1", "L1", "l1"}));
    EXPECT_EQ(otherFrames(), (std::vector<std::string>{"m 00 00", "V0B00", "V0A00", "V0B00", "V0A00", "M 00 00"}));
    EXPECT_EQ(run.events, QStringList({"repeat 1", "1 ?", "1 done in pass 1", "retry 1", "1 ?", "1 done in pass 2",
                                       "retry 1", "1 ?", "1 done in pass 3", "retry 1", "1 ?", "1 done in pass 4",
                                       "retry 1", "1 ?", "1 done in pass 5", "repeat end", "run end"}));
    // The first box after start-up waits twice UsbDriveWait; it never
    // answered, so every later try doubles it too.
    for (qint64 waited : run.waitsForDrive) {
        EXPECT_GT(waited, 8000);
        EXPECT_LE(waited, 8000 + BoxDrivePollMs);
    }
    EXPECT_FALSE(c().usbxfer.UsbFirstBoxDone);
    EXPECT_EQ(c().usbxfer.TurninSeatStatus[1], 5);
    const QByteArray log = turninLog();
    EXPECT_EQ(log.count("HUB POWER RESET\r\n"), 2);
    EXPECT_TRUE(log.contains("\r\n1.   ? ( 5 ) \r\n"));
    EXPECT_TRUE(run.captions.contains(QStringLiteral("Wait after HUB power off")));
    EXPECT_EQ(run.captions.count(QStringLiteral("Wait after HUB power on")), 2);
    EXPECT_EQ(run.captions.first(), QStringLiteral("R 1    Seat No. : 1   ->   USB Online Delay"));
    EXPECT_EQ(run.captions.at(1), QStringLiteral("R 1    Seat No. : 1   ->   USB Online Delay ( D: , A: ) "));
    EXPECT_EQ(run.captions.at(2), QStringLiteral("R 1    Seat No. : 1   ->   USB Offline Delay"));
}

TEST_F(UsbLinkCycleTest, ABoxThatAnswersOnTheThirdPassIsWorkedOnThenWithItsOwnDrive)
{
    drives->addBox(1, 4);
    drives->addBox(2, 4, {{{QStringLiteral("003.VOA"), "voa"}}, true, 0, 2});
    drives->addBox(3, 4, {{}, true, 900});
    drives->addStick(QStringLiteral("stick")); // D: before any box
    ScriptedRun run(c());
    run.boxes = {1, 2, 3};
    QStringList markers;
    run.work = [&](int box, const QString &drive) {
        markers << QStringLiteral("%1:%2").arg(box).arg(int(IsBoxDiskReady(c(), drive)));
        if (box == 2) {
            EXPECT_FALSE(FindBoxDriveFile(c(), drive, QStringLiteral("003.voa")).isEmpty());
        }
        return BoxWork::Done;
    };
    c().options.OptCheckIdFile = true;
    RunUsbTransfer(c(), run, collection());

    EXPECT_EQ(links(), QStringList({"L1", "l1", "L2", "l2", "L3", "l3", "L2", "l2", "L2", "l2"}));
    EXPECT_EQ(run.events, QStringList({"repeat 1", "1 on E", "1 done in pass 1", "2 ?", "2 done in pass 1", "3 on E",
                                       "3 done in pass 1", "retry 1", "2 ?", "2 done in pass 2", "retry 1", "2 on E",
                                       "2 done in pass 3", "repeat end", "run end"}));
    EXPECT_EQ(markers, QStringList({"1:1", "3:1", "2:1"}));
    // Only the first box could take twice the drive wait; box 3's drive
    // came 900 ms after its link, and was taken up 500 ms and the settle
    // wait later.
    EXPECT_LE(run.waitsForDrive[1], 4000 + BoxDrivePollMs);
    EXPECT_GE(run.waitsForDrive[2], 900 + DriveFoundWaitMs + 1000);
    EXPECT_LT(run.waitsForDrive[2], 900 + DriveFoundWaitMs + 1000 + BoxDrivePollMs);
    EXPECT_TRUE(c().usbxfer.UsbFirstBoxDone);
    EXPECT_FALSE(c().usbxfer.UsbRunActive);
    EXPECT_FALSE(c().usbxfer.UsbBoxLinked);
    EXPECT_EQ(c().usbxfer.TurninSeatStatus[2], 2);
    EXPECT_TRUE(turninLog().contains("\r\n2.   ? ( 2 ) \r\n"));
    EXPECT_EQ(run.delayMaximum, 1500);
    EXPECT_TRUE(drives->linked().empty());
}

TEST_F(UsbLinkCycleTest, StopPressedDuringTheWorkFinishesTheBoxAndEndsTheRun)
{
    drives->addBox(1, 4);
    drives->addBox(2, 4);
    c().usbxfer.SubmitRepeatCount = 3;
    ScriptedRun run(c());
    run.boxes = {1, 2};
    run.work = [&](int, const QString &) {
        // The Stop button: the request, and the button greys itself.
        c().usbxfer.TransferStopRequested = true;
        run.stopButtonDisabled = true;
        return BoxWork::Done;
    };
    RunUsbTransfer(c(), run, collection());

    EXPECT_EQ(links(), QStringList({"L1", "l1"}));
    EXPECT_EQ(otherFrames(), (std::vector<std::string>{"m 00 00", "M 00 00"}));
    EXPECT_EQ(run.events, QStringList({"repeat 1", "1 on D", "1 done in pass 1", "repeat end", "run end"}));
    EXPECT_EQ(run.delayMaximum, 1500); // the pause after the work still ran
    EXPECT_EQ(c().usbxfer.SubmitRound, 1);
    const QByteArray log = turninLog();
    EXPECT_EQ(log.count("[ 1/3 ]"), 1);
    EXPECT_EQ(log.count("[ 2/3 ]"), 0);
    EXPECT_TRUE(log.endsWith("\r\n" + QByteArray(58, '-') + "\r\n"));
}

TEST_F(UsbLinkCycleTest, AnImmediateStopEndsTheWaitAndLeavesTheBoxToTheStopHandling)
{
    drives->addBox(1, 4, {{}, true, 3000});
    ScriptedRun run(c());
    run.boxes = {1, 2};
    run.starting = [&](int) {
        // The window's return to idle, while the drive wait runs.
        QTimer::singleShot(0, [&] { c().usbxfer.StopRequested = true; });
    };
    const qint64 start = c().clock().tickCount();
    RunUsbTransfer(c(), run, collection());

    EXPECT_EQ(links(), QStringList({"L1"}));
    EXPECT_EQ(run.events, QStringList({"repeat 1", "repeat end", "run end"}));
    EXPECT_LT(c().clock().tickCount() - start, 1000);
    // Still switched on: the stop handling switches the box off.
    EXPECT_TRUE(c().usbxfer.UsbRunActive);
    EXPECT_EQ(c().usbxfer.SubmitScanSeatCount, 1);
}

TEST_F(UsbLinkCycleTest, RepeatsSendTheRecorderModeAroundEachRepeat)
{
    drives->addBox(3, 4);
    c().usbxfer.SubmitRepeatCount = 2;
    ScriptedRun run(c());
    run.boxes = {3};
    UsbRunSettings download;
    download.log = TransferLog::Download;
    download.workPauseMs = 6000;
    download.workDoneText = "MStr_OneStudentImportOk";
    download.stopFlag = &UsbXferState::LoadStopRequested;
    RunUsbTransfer(c(), run, download);

    EXPECT_EQ(links(), QStringList({"L3", "l3", "L3", "l3"}));
    EXPECT_EQ(otherFrames(), (std::vector<std::string>{"m 00 00", "M 00 00", "m 00 00", "M 00 00"}));
    EXPECT_EQ(run.events, QStringList({"repeat 1", "3 on D", "3 done in pass 1", "repeat end", "repeat 2", "3 on D",
                                       "3 done in pass 1", "repeat end", "run end"}));
    QFile log(TransferReportPath(c(), TransferLog::Download));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_EQ(text.count("\r\n[ 1 ]  \r\n"), 1);
    EXPECT_TRUE(text.contains("[ 1/2 ]") && text.contains("[ 2/2 ]"));
}

TEST_F(UsbLinkCycleTest, TheDemonstrationTouchesNoBoxAndHalvesThePause)
{
    c().hostlink.Delays.UsbCollectDelay = 1501;
    UsbRunSettings demo = collection();
    demo.demo = true;
    demo.workPauseMs = c().hostlink.Delays.UsbCollectDelay;
    ScriptedRun run(c());
    run.boxes = {1, 2};
    RunUsbTransfer(c(), run, demo);

    EXPECT_TRUE(links().isEmpty());
    const QString placeholderLetter = LetterAfterLastCdromDrive(c());
    EXPECT_EQ(run.events, QStringList({"repeat 1", "1 on " + placeholderLetter, "1 done in pass 1",
                                       "2 on " + placeholderLetter, "2 done in pass 1", "repeat end", "run end"}));
    EXPECT_EQ(run.delayMaximum, 750);
}

// A run whose boxes are other recorders: their own link frames and step
// captions, through the same cycle (the switch-off to every box stays the
// run's choice).
static QStringList sentLinks;
static void recordLink(Console &, int mode, int box)
{
    sentLinks << QStringLiteral("%1:%2").arg(mode).arg(box);
}
static QString recorderCaption(const Console &console, int box, const char *stepTextKey)
{
    return QStringLiteral("Recorder %1 -> ").arg(box) + console.texts.value(QLatin1String(stepTextKey));
}

TEST_F(UsbLinkCycleTest, ARunMaySendItsOwnLinkFramesAndCaptions)
{
    c().hostlink.Delays.UsbStepTips = 1;
    sentLinks.clear();
    ScriptedRun run(c());
    run.boxes = {5, 7};
    UsbRunSettings s = collection();
    s.linkSender = recordLink;
    s.stepCaption = recorderCaption;
    s.logged = s.modeFrames = s.retries = false;
    RunUsbTransfer(c(), run, s);
    EXPECT_EQ(sentLinks, QStringList({"1:5", "2:5", "1:7", "2:7"}));
    EXPECT_TRUE(links().isEmpty());
    EXPECT_EQ(run.captions.first(), QStringLiteral("Recorder 5 -> USB Online Delay"));
    EXPECT_EQ(run.captions.at(1), QStringLiteral("Recorder 5 -> USB Online Delay ( D: , A: ) "));
    EXPECT_EQ(run.captions.at(2), QStringLiteral("Recorder 5 -> USB Offline Delay"));

    // With the switch-off to every box the run's own frame switches on only.
    sentLinks.clear();
    s.unlinkAllBoxes = true;
    RunUsbTransfer(c(), run, s);
    EXPECT_EQ(sentLinks, QStringList({"1:5", "1:7"}));
    EXPECT_EQ(links(), QStringList({"l1", "l1"}));
}

TEST(UsbLinkCycleParts, HalfWaitsRoundAnExactHalfToEven)
{
    struct Case {
        int ms;
        int half;
    };
    for (const Case &k : {Case{1500, 750}, Case{1501, 750}, Case{1503, 752}, Case{4000, 2000}, Case{1, 0},
                          Case{3, 2}, Case{0, 0}})
        EXPECT_EQ(HalfWaitMs(k.ms), k.half) << k.ms;
}
