// Turning in homework on the running console: the teacher presses exam
// item 7, picks students and segments, presses Start and names the class
// folder; the boxes' storage shows up on the PC when the fake host unit
// receives the link frame. What reaches the host, the folders and files
// the collection leaves, the window's list and bars, and the turn-in log.
#include "classes/class_state.h"
#include "classes/roll_call_forms.h"
#include "core/advance_options.h"
#include "core/console.h"
#include "core/core_state.h"
#include "core/drive_snapshot.h"
#include "core/folder_state.h"
#include "core/main_windows_state.h"
#include "core/settings_file_names.h"
#include "hostlink/hostlink_state.h"
#include "mainwin/main_form.h"
#include "options/window_input.h"
#include "platform/drives.h"
#include "records/roll_call_window.h"
#include "report_text.h"
#include "support/class_pick.h"
#include "support/desk_lab_start.h"
#include "support/fake_host_console.h"
#include "support/file_writes.h"
#include "support/modal_windows.h"
#include "support/mounted_box_drives.h"
#include "support/panel_input.h"
#include "support/read_only_folder.h"
#include "support/run_events.h"
#include "support/simulated_box_drives.h"
#include "support/window_shots.h"
#include "usbxfer/submit_work_form.h"
#include "usbxfer/usb_folder_form.h"
#include "usbxfer/usbxfer_state.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

using Files = std::map<QString, QByteArray>;

// What the converter stand-in writes for every recording.
const QByteArray DecodedWav = QByteArrayLiteral("RIFF\x24\0\0\0WAVEfmt decoded");

// A box's recordings of segments 2 to 4, told apart by the student.
Files recordings(int student)
{
    const QByteArray n = QByteArray::number(student);
    return {{QStringLiteral("002.VOA"), "voa 2 of " + n},
            {QStringLiteral("003.VOA"), "voa 3 of " + n},
            {QStringLiteral("004.MP3"), "mp3 4 of " + n}};
}

// The teacher's choice in the collection window.
struct Choice {
    int first = 1, last = 3;
    int segFirst = 2, segLast = 4;
    int repeats = 1; // offered with OptUsbRepeat
    // Single segments picked in the segment boxes (with segFirst and
    // segLast 0).
    std::vector<int> singles = {};
};

QString entry(int number)
{
    return QString::number(number).rightJustified(3, QLatin1Char(' '));
}

// What one press of Start came to, as the teacher saw it.
struct Seen {
    QStringList lines;       // the window's list after the run
    std::set<int> boxesBar;  // values the boxes bar took
    std::set<int> filesBar;  // ... the files bar
    int delayBarMoves = 0;   // changes of the wait bar
    bool idleAfter = false;  // Start and Close work again, Stop does not
};

class SubmitRunConsole : public ::testing::Test {
protected:
    // Students 1 to 4 at seats 1 to 4 (desks 1-1 to 1-4), teacher Ann and
    // class 1A picked, the lab's options as stored; the work drive D: a
    // folder of the test, so that the boxes' storage comes up as E:.
    void startLab(const std::function<void(AdvanceOptions &)> &adjust = {})
    {
        ASSERT_TRUE(lab.host.isReady());
        lab.writeLab(4, 2, {1, 2, 3, 4}, [&](AdvanceOptions &o) {
            o.OptTextLang = 2;
            o.OptStudentDigRecorder = true;
            o.OptIgnorePassword = true;
            if (adjust)
                adjust(o);
        });
        ASSERT_NO_FATAL_FAILURE(StartLabAtDesks(
            lab, 4, [](int seat) { return SeatLocateRow{QStringLiteral("1"), QString::number(seat)}; }));
        c().hostlink.Delays = LinkDelays{}; // the stored defaults
        workDrive = lab.app.folder() + QStringLiteral("/work-drive");
        QDir().mkpath(workDrive);
        c().folders.drives.setDrive(QLatin1Char('D'), workDrive, DriveFixed);
        drives = std::make_unique<SimulatedBoxDrives>(c(), lab.host);
        // The lab's converter: it writes its WAV and ends.
        lab.app.writeFile(QStringLiteral("Decoder.exe"), "converter");
        lab.app.launcher->childRun = [](const QStringList &arguments, FakeLaunchedProgram &program) {
            QFile wav(arguments.at(1));
            if (wav.open(QIODevice::WriteOnly))
                wav.write(DecodedWav);
            program.running = false;
        };
        lab.host.collect();
        lab.host.clearFrames();
    }

    Console &c() { return lab.console(); }

    // Exam function, item 7: the teacher picks the choice, presses Start,
    // opens the work drive in the folder window and presses OK; while the
    // run goes, `during` sees the window at each change of the files bar.
    // After the run the teacher closes the window.
    Seen turnIn(const Choice &choice, const std::function<void(SubmitWorkForm &)> &during = {})
    {
        Seen seen;
        if (c().core.CurrentFunction != 6) {
            EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 6));
        }
        frames(); // the exam function's own
        ModalAnswerer<UsbFolderForm> folder([&](UsbFolderForm &form) {
            form.openFolder(workDrive);
            mouseClick(form.SetButton());
        });
        const bool opened = workInModal<SubmitWorkForm>(
            [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 6, 7)); },
            [&](SubmitWorkForm &form) {
                PickWithKeys(form.StartNoCombo(), entry(choice.first));
                if (form.EndNoCombo()->currentIndex() != 0 || choice.last)
                    PickWithKeys(form.EndNoCombo(), choice.last ? entry(choice.last) : QString());
                if (choice.segFirst)
                    PickWithKeys(form.StartSegCombo(), entry(choice.segFirst));
                if (choice.segLast)
                    PickWithKeys(form.EndSegCombo(), entry(choice.segLast));
                for (size_t i = 0; i < choice.singles.size(); ++i)
                    PickWithKeys(form.SegNoCombo(int(i) + 1), entry(choice.singles[i]));
                if (form.RepeatCombo()->isVisible())
                    PickWithKeys(form.RepeatCombo(), QString::number(choice.repeats));
                QObject::connect(form.Mp3Bar(), &QProgressBar::valueChanged, &form,
                                 [&](int value) { seen.boxesBar.insert(value); });
                QObject::connect(form.FileBar(), &QProgressBar::valueChanged, &form, [&](int value) {
                    seen.filesBar.insert(value);
                    if (during)
                        during(form);
                });
                QObject::connect(form.DelayBar(), &QProgressBar::valueChanged, &form,
                                 [&] { ++seen.delayBarMoves; });
                mouseClick(form.StartButton());
                for (int i = 0; i < form.DriverList()->count(); ++i)
                    seen.lines << form.DriverList()->item(i)->text();
                seen.idleAfter = form.StartButton()->isEnabled() && form.SetButton()->isEnabled()
                    && !form.StopButton()->isEnabled();
                mouseClick(form.SetButton());
            });
        EXPECT_TRUE(opened);
        EXPECT_EQ(folder.shown(), 1);
        return seen;
    }

    // The frames the host received, byte for byte (CR included).
    QList<QByteArray> frames()
    {
        lab.host.collect();
        QList<QByteArray> out;
        for (const auto &frame : lab.host.frames())
            out << frame.bytes;
        lab.host.clearFrames();
        return out;
    }
    // The link frames only: "L1" / "l1" with the seat.
    static QStringList links(const QList<QByteArray> &frames)
    {
        QStringList out;
        for (const QByteArray &frame : frames) {
            if (frame.startsWith('L') || frame.startsWith('l'))
                out << QString(QLatin1Char(frame.at(0))) + QString::number(quint8(frame.at(1)) - 100);
        }
        return out;
    }

    QString classFolder() const { return workDrive + QStringLiteral("/1A(2024-3-5)"); }
    Files folderFiles(const QString &relative) const
    {
        Files files;
        const QDir dir(classFolder() + QLatin1Char('/') + relative);
        for (const QString &name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        return files;
    }
    QStringList studentFolders() const
    {
        return QDir(classFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    QByteArray turninLog()
    {
        const QDir dir(lab.app.folder() + QStringLiteral("/Report/Turnin"));
        const QStringList logs = dir.entryList(QDir::Files);
        if (logs.size() != 1)
            return QByteArray("<") + QByteArray::number(logs.size()) + " logs>";
        QFile file(dir.filePath(logs.first()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A status line of the list: student, name, then what became of it.
    static QString line(int student, const QString &result)
    {
        return QStringLiteral(" %1. %2 ").arg(student, 2).arg(QStringLiteral("Student %1").arg(student), -20) + result;
    }

    FakeHostConsole lab;
    QString workDrive;
    std::unique_ptr<SimulatedBoxDrives> drives;
};

TEST_F(SubmitRunConsole, ThreeStudentsAreCollectedIntoTheClassFolderAndLogged)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    // The first box after start-up may take twice the drive wait: student
    // 1's storage comes 6 s after its link, and is still collected.
    drives->addBox(1, 4, {recordings(1), true, 6000});
    drives->addBox(2, 4, {recordings(2)});
    drives->addBox(3, 4, {recordings(3)});
    FileWrites writes(lab.app.folder() + QStringLiteral("/ParFile"));
    ASSERT_TRUE(writes.isWatching());
    const Seen seen = turnIn({1, 3, 2, 4});
    // The run changed the index once (its count of runs): written once.
    EXPECT_EQ(writes.count(QLatin1String(UsbReportIndexFile)), 1);

    const QList<QByteArray> sent = frames();
    ASSERT_GE(sent.size(), 8);
    EXPECT_EQ(sent.first(), QByteArray("m0000\r"));
    EXPECT_EQ(sent.last(), QByteArray("M0000\r"));
    EXPECT_EQ(sent.mid(1, 6), (QList<QByteArray>{"L\x65\x65" "00\r", "l\x65\x65" "00\r", "L\x66\x66" "00\r",
                                                  "l\x66\x66" "00\r", "L\x67\x67" "00\r", "l\x67\x67" "00\r"}));
    EXPECT_EQ(sent.size(), 8);

    EXPECT_EQ(studentFolders(), (QStringList{"01(Student 1)", "02(Student 2)", "03(Student 3)"}));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const Files expected{{QStringLiteral("Student %1").arg(n), QByteArray()},
                             {QStringLiteral("02.WAV"), DecodedWav},
                             {QStringLiteral("03.WAV"), DecodedWav},
                             {QStringLiteral("004.MP3"), recordings(n).at(QStringLiteral("004.MP3"))}};
        EXPECT_EQ(folderFiles(QStringLiteral("%1(Student %2)").arg(n, 2, 10, QLatin1Char('0')).arg(n)), expected);
    }
    EXPECT_EQ(seen.lines, (QStringList{line(1, QStringLiteral(" E:  3 OK")), line(2, QStringLiteral(" E:  3 OK")),
                                       line(3, QStringLiteral(" E:  3 OK"))}));
    EXPECT_TRUE(seen.idleAfter);
    // The bars moved: each box in turn, each file of a box, the waits.
    EXPECT_EQ(seen.boxesBar, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(seen.filesBar, (std::set<int>{0, 1, 2, 3}));
    EXPECT_GT(seen.delayBarMoves, 10);

    EXPECT_EQ(WithoutClock(turninLog()), QByteArray("\r\n"
                                                    "[ 1 ]  \r\n"
                                                    "<date>   V1.82\r\n"
                                                    "\r\n"
                                                    "USB Online Delay = 4000\r\n"
                                                    "USB Timeout Before Connect = 1000\r\n"
                                                    "A file copy finished = 300\r\n"
                                                    "A file conversion finished = 500\r\n"
                                                    "A student export finished = 1500\r\n"
                                                    "A student import finished = 6000\r\n"
                                                    "USB Offline Delay = 4000\r\n"
                                                    "\r\n"
                                                    "Seat No.: 1 - 3\r\n"
                                                    "Segment No.: 2 - 4\r\n"
                                                    "\r\n"
                                                    "[ 1/1 ]     <time>\r\n"
                                                    "\r\n"
                                                    "\r\n"
                                                    "\r\n")
                                             + QByteArray(58, '-') + "\r\n");
    EXPECT_EQ(WithoutClock(lab.app.readFile(QStringLiteral("ParFile/") + QLatin1String(UsbReportIndexFile))),
              QByteArray("\"TurninReport(<stamp>).txt\"\r\n1\r\n\"DownloadReport(<stamp>).txt\"\r\n0\r\n"));
}

// Single segments picked in their boxes are logged as the teacher picked
// them, without the boxes' padding: "3 , 5 ".
TEST_F(SubmitRunConsole, SingleSegmentsAreLoggedWithoutTheListsPadding)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    drives->addBox(1, 4, {recordings(1)});
    turnIn({1, 0, 0, 0, 1, {3, 4}});
    const QByteArray log = turninLog();
    EXPECT_TRUE(log.contains("\r\nSegment No.: 3 , 4 \r\n")) << log.toStdString();
}

TEST_F(SubmitRunConsole, WithoutTheConverterStartNamesWhereItBelongsAndSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    QFile::remove(c().folders.DecoderExe);
    drives->addBox(1, 4, {recordings(1)});
    ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 6));
    frames();
    ModalAnswerer<UsbFolderForm> folder;
    const bool opened = workInModal<SubmitWorkForm>(
        [&] { EXPECT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 6, 7)); },
        [&](SubmitWorkForm &form) {
            PickWithKeys(form.StartNoCombo(), entry(1));
            PickWithKeys(form.SegNoCombo(1), entry(2));
            mouseClick(form.StartButton());
            EXPECT_TRUE(form.StartButton()->isEnabled());
            EXPECT_TRUE(form.SetButton()->isEnabled());
            mouseClick(form.SetButton());
        });
    EXPECT_TRUE(opened);
    EXPECT_EQ(folder.shown(), 0);
    EXPECT_EQ(lab.app.messages,
              QStringList{QStringLiteral("File lost. ( ") + lab.app.folder() + QStringLiteral("/Decoder.exe )")});
    EXPECT_TRUE(frames().isEmpty());
}

TEST_F(SubmitRunConsole, ATemporaryFolderThatStaysHeldIsReportedOnceAndTheRunEnds)
{
    ASSERT_NO_FATAL_FAILURE(startLab());
    drives->addBox(1, 4, {recordings(1)});
    // The converter leaves a folder of its own in the temporary folder and
    // keeps it: nothing in it can be deleted.
    std::optional<ReadOnlyFolder> held;
    lab.app.launcher->childRun = [&](const QStringList &arguments, FakeLaunchedProgram &program) {
        QFile wav(arguments.at(1));
        if (wav.open(QIODevice::WriteOnly))
            wav.write(DecodedWav);
        program.running = false;
        if (held)
            return;
        const QString own = c().folders.ExImTempFolder + QStringLiteral("/converter");
        QDir().mkpath(own);
        lab.app.writeFile(QDir(lab.app.folder()).relativeFilePath(own + QStringLiteral("/state")), "busy");
        held.emplace(own);
    };
    const qint64 start = lab.app.clock().tickCount();
    const Seen seen = turnIn({1, 0, 2, 3});
    const bool wasHeld = held && held->active();
    held.reset();
    if (!wasHeld)
        GTEST_SKIP() << "no folder can be held read-only here";
    EXPECT_EQ(lab.app.messages, QStringList{QStringLiteral("A failure to delete a sub-directory.")});
    EXPECT_GE(lab.app.clock().tickCount() - start, 10000);
    EXPECT_EQ(frames().last(), QByteArray("M0000\r"));
    EXPECT_EQ(seen.lines, QStringList{line(1, QStringLiteral(" E:  2 OK"))});
    EXPECT_TRUE(seen.idleAfter);
}

// Through the system's own list of mounted volumes: in a private mount
// namespace each box's storage is mounted when the host receives its "L"
// and unmounted on "l"; the collection finds each box's drive as on a lab
// PC and reads its files.
TEST_F(SubmitRunConsole, TwoStudentsAreCollectedThroughTheMountedVolumes)
{
    switch (EnterPrivateMountNamespace()) {
    case MountNamespace::Refused: GTEST_SKIP() << "no private mount namespace here (unshare -rm refused)";
    case MountNamespace::Outside: return;
    case MountNamespace::Inside: break;
    }
    ASSERT_NO_FATAL_FAILURE(startLab());
    c().folders.drives.listVolumes = DriveMap::fromEnvironment().listVolumes;
    MountedBoxDrives boxes(lab.host);
    boxes.addBox(1, 4, recordings(1));
    boxes.addBox(2, 4, recordings(2));
    const Seen seen = turnIn({1, 2, 2, 4});

    EXPECT_EQ(seen.lines, (QStringList{line(1, QStringLiteral(" E:  3 OK")), line(2, QStringLiteral(" E:  3 OK"))}));
    EXPECT_TRUE(boxes.mounted().empty());
    EXPECT_FALSE(DriveExists(c(), QStringLiteral("E")));
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const Files expected{{QStringLiteral("Student %1").arg(n), QByteArray()},
                             {QStringLiteral("02.WAV"), DecodedWav},
                             {QStringLiteral("03.WAV"), DecodedWav},
                             {QStringLiteral("004.MP3"), recordings(n).at(QStringLiteral("004.MP3"))}};
        EXPECT_EQ(folderFiles(QStringLiteral("0%1(Student %1)").arg(n)), expected);
    }
}

// The collection window as the teacher sees it while the second of three
// boxes is collected, in each built-in language, every text whole. With
// VOQ_SCREENSHOT_DIR set the pictures are written there; the
// docs/usb_submit_work_*.png files come from this test:
//   VOQ_SCREENSHOT_DIR=$PWD/docs build/tests/usbxfer_tests --gtest_filter='Languages/SubmitRunGallery.*'
class SubmitRunGallery : public SubmitRunConsole, public ::testing::WithParamInterface<int> {};

TEST_P(SubmitRunGallery, TheWindowDuringARun)
{
    const int language = GetParam();
    ASSERT_NO_FATAL_FAILURE(startLab());
    UseLanguage(c(), language);
    for (int n = 1; n <= 3; ++n)
        drives->addBox(n, 4, {recordings(n)});
    bool waiting = false;
    bool shot = false;
    turnIn({}, [&](SubmitWorkForm &form) {
        if (waiting || form.Mp3Bar()->value() != 2 || form.FileBar()->value() != 2)
            return;
        // Half-way through the wait after the second file's copy.
        waiting = true;
        QObject::connect(form.DelayBar(), &QProgressBar::valueChanged, &form, [&](int value) {
            if (shot || value * 2 < form.DelayBar()->maximum())
                return;
            shot = true;
            CheckGalleryShot(form, "usb_submit_work", language);
        });
    });
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(Languages, SubmitRunGallery, ::testing::Values(2, 1, 3));

// The run's edge cases, each on a lab of its own, through the same path:
// exam item 7, Start, the folder named.
struct EdgeCase {
    const char *name;
    std::function<void(AdvanceOptions &)> options;
    std::map<int, Files> boxes; // the students (at the same seats) whose box answers, with its files
    Choice choice;
    int absent = 0;                 // the roll call finds this student away
    bool stopInSecondBox = false;   // Stop pressed while student 2's files are copied
    QStringList links;              // the link frames, "L<seat>" / "l<seat>"
    QStringList others;             // the other frames' first five bytes
    std::vector<std::pair<int, QString>> lines; // the list: each student and what follows the name
    QStringList failures;           // the turn-in log's failure block
    int hubResets = 0;
    std::map<QString, Files> folders; // what some student folders hold
    bool converterFails = false;      // the converter ends with an error and no WAV
};

void PrintTo(const EdgeCase &c, std::ostream *out)
{
    *out << c.name;
}

QStringList repeated(const QStringList &items, int times)
{
    QStringList out;
    for (int i = 0; i < times; ++i)
        out << items;
    return out;
}

const Files FullBox = recordings(0);
const QStringList ThreeBoxes{"L1", "l1", "L2", "l2", "L3", "l3"};
const QString Unanswered = QStringLiteral("       ?");
const QString Collected = QStringLiteral(" E:  3 OK");

const EdgeCase EdgeCases[] = {
    {"a box that never answers is tried five times, the hub reset twice",
     [](AdvanceOptions &o) { o.OptHubPowerReset = true; }, {{1, recordings(1)}, {3, recordings(3)}}, {},
     0, false, ThreeBoxes + repeated({"L2", "l2"}, 4), {"m0000", "V0B00", "V0A00", "V0B00", "V0A00", "M0000"},
     {{1, Collected}, {2, Unanswered}, {3, Collected}}, {"2.   ? ( 5 ) "}, 2, {}},
    {"an absent student is never linked, counted once and not retried", {},
     {{1, recordings(1)}, {2, recordings(2)}, {3, recordings(3)}}, {}, 2, false, {"L1", "l1", "L3", "l3"},
     {"m0000", "M0000"}, {{1, Collected}, {2, Unanswered}, {3, Collected}}, {"2.   ? ( 1 ) "}, 0,
     {{"02(Student 2)", {}}}},
    {"a box without the chosen files shows 0 files and is retried",
     {}, {{1, recordings(1)}, {2, {{QStringLiteral("009.VOA"), "voa 9"}}}, {3, recordings(3)}}, {}, 0, false,
     ThreeBoxes + repeated({"L2", "l2"}, 4), {"m0000", "M0000"},
     {{1, Collected}, {2, QStringLiteral(" E:  0 OK")}, {3, Collected}}, {"2.   ? ( 5 ) "}, 0,
     {{"02(Student 2)", {{QStringLiteral("Student 2"), QByteArray()}}}}},
    {"the demonstration without hardware makes placeholders and sends nothing",
     [](AdvanceOptions &o) { o.OptSkipHardware = true; }, {}, {}, 0, false, {}, {},
     {{1, QStringLiteral(" A:  3 OK")}, {2, QStringLiteral(" A:  3 OK")}, {3, QStringLiteral(" A:  3 OK")}}, {}, 0,
     {{"03(Student 3)",
       {{QStringLiteral("Student 3"), QByteArray()}, {QStringLiteral("02.WAV"), QByteArray()},
        {QStringLiteral("03.WAV"), QByteArray()}, {QStringLiteral("04.WAV"), QByteArray()}}}}},
    {"the single-box demonstration collects exactly one box",
     [](AdvanceOptions &o) { o.OptOneBoxDemo = true; },
     {{1, recordings(1)}, {2, recordings(2)}, {3, recordings(3)}}, {2, 0, 2, 4}, 0, false, {"L2", "l2"},
     {"m0000", "M0000"}, {{2, Collected}}, {}, 0, {}},
    {"Stop during a box finishes that box and ends the run", {},
     {{1, recordings(1)}, {2, recordings(2)}, {3, recordings(3)}}, {}, 0, true, {"L1", "l1", "L2", "l2"},
     {"m0000", "M0000"}, {{1, Collected}, {2, Collected}}, {}, 0,
     {{"02(Student 2)",
       {{QStringLiteral("Student 2"), QByteArray()}, {QStringLiteral("02.WAV"), DecodedWav},
        {QStringLiteral("03.WAV"), DecodedWav}, {QStringLiteral("004.MP3"), "mp3 4 of 2"}}}}},
    {"a second repeat collects the boxes again", [](AdvanceOptions &o) { o.OptUsbRepeat = true; },
     {{1, recordings(1)}, {2, recordings(2)}}, {1, 2, 2, 4, 2}, 0, false, repeated({"L1", "l1", "L2", "l2"}, 2),
     {"m0000", "M0000", "m0000", "M0000"}, {{1, Collected}, {2, Collected}}, {}, 0, {}},
    {"a failed conversion keeps the recording and the box is retried", {}, {{1, recordings(1)}}, {1, 0, 2, 2},
     0, false, repeated({"L1", "l1"}, 5), {"m0000", "M0000"}, {{1, Unanswered}}, {"1.   ? ( 5 ) "}, 0,
     {{"01(Student 1)", {{QStringLiteral("Student 1"), QByteArray()}, {QStringLiteral("02.VOA"), "voa 2 of 1"}}}},
     true},
};

class SubmitRunCases : public SubmitRunConsole, public ::testing::WithParamInterface<EdgeCase> {
protected:
    // A roll call that every box but the absent student's answers, ended by
    // going over to the exam function.
    void takeRollCall(int absent)
    {
        ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 1));
        ASSERT_TRUE(workInModal<CallingEnterForm>(
            [&] { ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Item, 1, 1)); },
            [&](CallingEnterForm &form) { mouseClick(form.SetButton()); }));
        for (int seat = 1; seat <= 4; ++seat) {
            if (seat != absent)
                lab.host.send(FakeHostUnit::replyFrame(seat, "F"));
        }
        ASSERT_TRUE(runEventsUntil([&] {
            return c().classes.Presence[1].BoxAnswer != 0 && c().classes.Presence[4].BoxAnswer != 0;
        }));
        ASSERT_TRUE(workInModal<CallingExitForm>(
            [&] { ASSERT_TRUE(pressMainPanelButton(c(), PanelFrameKind::Function, 0, 6)); },
            [&](CallingExitForm &form) { mouseClick(form.SetButton()); }));
    }
};

TEST_P(SubmitRunCases, OnTheRunningConsole)
{
    const EdgeCase &k = GetParam();
    ASSERT_NO_FATAL_FAILURE(startLab(k.options));
    for (const auto &[student, files] : k.boxes)
        drives->addBox(student, 4, {files});
    if (k.absent) {
        ASSERT_NO_FATAL_FAILURE(takeRollCall(k.absent));
    }
    if (k.converterFails) {
        lab.app.launcher->childRun = [](const QStringList &, FakeLaunchedProgram &program) {
            program.running = false;
            program.exitCode = 1;
        };
    }
    bool stopped = false;
    const Seen seen = turnIn(k.choice, [&](SubmitWorkForm &form) {
        if (k.stopInSecondBox && !stopped && form.Mp3Bar()->value() == 2 && form.FileBar()->value() == 2) {
            stopped = true;
            mouseClick(form.StopButton());
            EXPECT_FALSE(form.StopButton()->isEnabled());
            EXPECT_FALSE(form.close()) << "no closing while the box is in hand";
        }
    });

    const QList<QByteArray> sent = frames();
    EXPECT_EQ(links(sent), k.links);
    QStringList others;
    for (const QByteArray &frame : sent) {
        if (!frame.startsWith('L') && !frame.startsWith('l'))
            others << QString::fromLatin1(frame.left(5));
    }
    EXPECT_EQ(others, k.others);
    QStringList lines;
    for (const auto &[student, result] : k.lines)
        lines << line(student, result);
    EXPECT_EQ(seen.lines, lines);
    EXPECT_TRUE(seen.idleAfter);
    for (const auto &[folder, files] : k.folders)
        EXPECT_EQ(folderFiles(folder), files) << folder.toStdString();

    const QString log = QString::fromLatin1(turninLog());
    QStringList failures;
    const QRegularExpression failure(QStringLiteral(R"(^\d+\.   \? \( \d+ \) (?=\r))"), QRegularExpression::MultilineOption);
    for (auto it = failure.globalMatch(log); it.hasNext();)
        failures << it.next().captured(0);
    EXPECT_EQ(failures, k.failures);
    EXPECT_EQ(log.count(QStringLiteral("HUB POWER RESET\r\n")), k.hubResets);
    for (int repeat = 1; repeat <= k.choice.repeats; ++repeat)
        EXPECT_EQ(log.count(QStringLiteral("[ %1/%2 ]").arg(repeat).arg(k.choice.repeats)), 1);
    EXPECT_EQ(log.count(QStringLiteral("[ 1 ]")), 1);
    EXPECT_TRUE(log.endsWith(QStringLiteral("\r\n") + QString(58, QLatin1Char('-')) + QStringLiteral("\r\n")));
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, SubmitRunCases, ::testing::ValuesIn(EdgeCases));

} // namespace
